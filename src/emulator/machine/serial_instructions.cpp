// The serial port as two boxes of the emulator window: every transmission
// replaces the transmit box's text; the received-character test reads the
// receive box without changing it.
#include <string>

#include "common/conversions.hpp"
#include "common/register_text.hpp"
#include "compiler/bytecode.hpp"
#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/clock_texts.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/device_readings.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator {

namespace {

using namespace bytecode;

void transmit(Machine& machine, std::string text) { machine.frmDebug().txtTxData = std::move(text); }

void bytes(Machine& machine) { transmit(machine, fetchCountedText(machine)); }

void time(Machine& machine) { transmit(machine, fixedTimeText(machine.services().clock->now())); }

void date(Machine& machine) { transmit(machine, dayMonthYearText(machine.services().clock->now())); }

void stopwatch(Machine& machine) { transmit(machine, stopwatchText(machine)); }

void adVolts(Machine& machine) { transmit(machine, adVoltsText(machine)); }

void adRaw(Machine& machine) { transmit(machine, conv::str(machine.frmAD().slider_value)); }

// The one code serves both the frequency and the period statement; it
// sends the period form: whole milliseconds of the meter's reading / 1000.
void frequency(Machine& machine) {
    const double reading = conv::lenientNumber(machine.frmFrequencimetro().txtFreq.text());
    transmit(machine, conv::trimmedStrForm(conv::intFloor(reading / 1000)) + " ms");
}

void ifReceived(Machine& machine) {
    const std::int32_t code = machine.fetch();
    const std::string& received = machine.frmDebug().txtRecepcao.text();
    runBlockIf(machine, !received.empty() && static_cast<unsigned char>(received[0]) == code);
}

const PlainRegistration kRegistrations[] = {
    {op_transmit_bytes, &bytes},
    {op_transmit_time, &time},
    {op_transmit_date, &date},
    {op_transmit_stopwatch, &stopwatch},
    {op_transmit_ad_volts, &adVolts},
    {op_transmit_ad_raw, &adRaw},
    {op_transmit_frequency, &frequency},
    {op_if_received_char, &ifReceived},
};

} // namespace

} // namespace emulator
