// Byte-code names shared by the compiler and the emulator.
//
// A compiled program is a sequence of bytes: plain one-byte instructions,
// extended instructions written as op_ext_prefix followed by a sub-operation
// byte, and the marker bytes that close structured blocks. Operand bytes
// follow the instruction; comments give them in order (lo/hi = low and high
// byte of a 16-bit value, r = register index).
#pragma once

#include <cstdint>

namespace bytecode {

// plain instructions (one byte)
inline constexpr std::uint8_t op_set_flag1                 =   0;  // set flag 1
inline constexpr std::uint8_t op_set_flag2                 =   1;  // set flag 2
inline constexpr std::uint8_t op_set_flag3                 =   2;  // set flag 3
inline constexpr std::uint8_t op_memory_address_increment  =   3;  // EEPROM address register + 1
inline constexpr std::uint8_t op_memory_address_decrement  =   4;  // EEPROM address register - 1
inline constexpr std::uint8_t op_memory_write              =   5;  // operand c: EEPROM byte at the address register = c
inline constexpr std::uint8_t op_if_memory_equal           =   6;  // operand c: IF head, EEPROM byte at the address register = c
inline constexpr std::uint8_t op_transmit_memory           =   7;  // transmit the EEPROM reading
inline constexpr std::uint8_t op_memory_address_set        =   8;  // operand n: EEPROM address register = n
inline constexpr std::uint8_t op_if_received_char          =   9;  // operand c: IF head, received character code = c
inline constexpr std::uint8_t op_stopwatch_reset           =  10;  // stopwatch zeroed
inline constexpr std::uint8_t op_output1_on                =  11;  // output 1 on; operand: colour mode (0 green)
inline constexpr std::uint8_t op_output2_on                =  12;  // output 2 on; operand: colour mode (0 green)
inline constexpr std::uint8_t op_output3_on                =  13;  // output 3 on; operand: colour mode (0 green)
inline constexpr std::uint8_t op_output4_on                =  14;  // output 4 on; operand: colour mode (0 green)
inline constexpr std::uint8_t op_output5_on                =  15;  // output 5 on; operand: colour mode (0 green)
inline constexpr std::uint8_t op_output6_on                =  16;  // output 6 on (no operand)
inline constexpr std::uint8_t op_complement_outputs        =  17;  // complement the outputs
inline constexpr std::uint8_t op_rotate_outputs_left       =  18;  // rotate the outputs left
inline constexpr std::uint8_t op_rotate_outputs_right      =  19;  // rotate the outputs right
inline constexpr std::uint8_t op_display_date_line2        =  20;  // date on display line 2
inline constexpr std::uint8_t op_output1_off               =  21;  // output 1 off, stops its blinking
inline constexpr std::uint8_t op_output2_off               =  22;  // output 2 off, stops its blinking
inline constexpr std::uint8_t op_output3_off               =  23;  // output 3 off, stops its blinking
inline constexpr std::uint8_t op_output4_off               =  24;  // output 4 off, stops its blinking
inline constexpr std::uint8_t op_output5_off               =  25;  // output 5 off, stops its blinking
inline constexpr std::uint8_t op_output6_off               =  26;  // output 6 off, stops its blinking
inline constexpr std::uint8_t op_delay_ms                  =  27;  // operand n: wait n milliseconds
inline constexpr std::uint8_t op_delay_s                   =  28;  // operand n: wait n seconds
inline constexpr std::uint8_t op_transmit_program          =  29;  // transmit the program
inline constexpr std::uint8_t op_restart                   =  30;  // continue at program address 0
inline constexpr std::uint8_t op_pwm_set                   =  31;  // operand b: PWM duty b of 255
inline constexpr std::uint8_t op_pwm_increment             =  32;  // PWM percentage + 1
inline constexpr std::uint8_t op_pwm_decrement             =  33;  // PWM percentage - 1
inline constexpr std::uint8_t op_pwm_full                  =  34;  // PWM 100 %
inline constexpr std::uint8_t op_pwm_off                   =  35;  // PWM 0 %
inline constexpr std::uint8_t op_display_date_line1        =  36;  // date on display line 1
inline constexpr std::uint8_t op_counter_load              =  37;  // operands lo, hi: down-counter = lo + 256 * hi
inline constexpr std::uint8_t op_input6_as_counter         =  38;  // input 6 works as the down-counter input
inline constexpr std::uint8_t op_transmit_date             =  39;  // transmit the clock date
inline constexpr std::uint8_t op_display_clear             =  40;  // clear both display lines
inline constexpr std::uint8_t op_display_text_line1        =  41;  // operands n, n bytes: text on display line 1
inline constexpr std::uint8_t op_display_text_line2        =  42;  // operands n, n bytes: text on display line 2
inline constexpr std::uint8_t op_if_comparator             =  43;  // IF head: comparator true
inline constexpr std::uint8_t op_all_outputs_on            =  44;  // all outputs on
inline constexpr std::uint8_t op_all_outputs_off           =  45;  // all outputs off
inline constexpr std::uint8_t op_if_output1                =  46;  // IF head: output 1 on
inline constexpr std::uint8_t op_if_output2                =  47;  // IF head: output 2 on
inline constexpr std::uint8_t op_if_output3                =  48;  // IF head: output 3 on
inline constexpr std::uint8_t op_if_output4                =  49;  // IF head: output 4 on
inline constexpr std::uint8_t op_if_output5                =  50;  // IF head: output 5 on
inline constexpr std::uint8_t op_if_output6                =  51;  // IF head: output 6 on
inline constexpr std::uint8_t op_display_stopwatch_line1   =  52;  // stopwatch on display line 1
inline constexpr std::uint8_t op_display_stopwatch_line2   =  53;  // stopwatch on display line 2
inline constexpr std::uint8_t op_phone_dial                =  54;  // operands n, n digit bytes: dial a phone number
inline constexpr std::uint8_t op_copy_inputs_to_outputs    =  55;  // copy the inputs to the outputs
inline constexpr std::uint8_t op_decrement_outputs         =  56;  // output pattern - 1
inline constexpr std::uint8_t op_load_outputs              =  57;  // operand: pattern loaded into the outputs
inline constexpr std::uint8_t op_increment_outputs         =  58;  // output pattern + 1
inline constexpr std::uint8_t op_if_not_comparator         =  59;  // IF head: comparator false
inline constexpr std::uint8_t op_while_input1              =  60;  // WHILE head: input 1 on
inline constexpr std::uint8_t op_while_input2              =  61;  // WHILE head: input 2 on
inline constexpr std::uint8_t op_while_input3              =  62;  // WHILE head: input 3 on
inline constexpr std::uint8_t op_while_input4              =  63;  // WHILE head: input 4 on
inline constexpr std::uint8_t op_while_input5              =  64;  // WHILE head: input 5 on
inline constexpr std::uint8_t op_while_input6              =  65;  // WHILE head: input 6 on
inline constexpr std::uint8_t op_goto                      =  66;  // operands lo, hi: jump to lo + 256 * hi
inline constexpr std::uint8_t op_if_counter_zero           =  67;  // IF head: down-counter = 0
inline constexpr std::uint8_t op_while_not_input1          =  68;  // WHILE head: input 1 off
inline constexpr std::uint8_t op_while_not_input2          =  69;  // WHILE head: input 2 off
inline constexpr std::uint8_t op_while_not_input3          =  70;  // WHILE head: input 3 off
inline constexpr std::uint8_t op_while_not_input4          =  71;  // WHILE head: input 4 off
inline constexpr std::uint8_t op_while_not_input5          =  72;  // WHILE head: input 5 off
inline constexpr std::uint8_t op_while_not_input6          =  73;  // WHILE head: input 6 off
inline constexpr std::uint8_t op_input6_as_input           =  74;  // input 6 works as a plain input
inline constexpr std::uint8_t op_display_time_line1        =  75;  // time on display line 1
inline constexpr std::uint8_t op_do                        =  76;  // DO mark
inline constexpr std::uint8_t op_loop_while_input1         =  77;  // back to DO while input 1 on
inline constexpr std::uint8_t op_loop_while_input2         =  78;  // back to DO while input 2 on
inline constexpr std::uint8_t op_loop_while_input3         =  79;  // back to DO while input 3 on
inline constexpr std::uint8_t op_loop_while_input4         =  80;  // back to DO while input 4 on
inline constexpr std::uint8_t op_loop_while_input5         =  81;  // back to DO while input 5 on
inline constexpr std::uint8_t op_loop_while_input6         =  82;  // back to DO while input 6 on
inline constexpr std::uint8_t op_display_frequency_line1   =  83;  // frequency on display line 1
inline constexpr std::uint8_t op_display_frequency_line2   =  84;  // frequency on display line 2
inline constexpr std::uint8_t op_loop_while_not_input1     =  85;  // back to DO while input 1 off
inline constexpr std::uint8_t op_loop_while_not_input2     =  86;  // back to DO while input 2 off
inline constexpr std::uint8_t op_loop_while_not_input3     =  87;  // back to DO while input 3 off
inline constexpr std::uint8_t op_loop_while_not_input4     =  88;  // back to DO while input 4 off
inline constexpr std::uint8_t op_loop_while_not_input5     =  89;  // back to DO while input 5 off
inline constexpr std::uint8_t op_loop_while_not_input6     =  90;  // back to DO while input 6 off
inline constexpr std::uint8_t op_transmit_frequency        =  91;  // transmit the measured frequency
inline constexpr std::uint8_t op_input6_as_frequency_meter =  92;  // input 6 works as the frequency-meter input
inline constexpr std::uint8_t op_repeat                    =  93;  // operands lo, hi: REPEAT head, count lo + 256 * hi
inline constexpr std::uint8_t op_exit_repeat               =  94;  // leave the REPEAT block
inline constexpr std::uint8_t op_restore                   =  95;  // restore
inline constexpr std::uint8_t op_if_input1                 =  96;  // IF head: input 1 on
inline constexpr std::uint8_t op_if_input2                 =  97;  // IF head: input 2 on
inline constexpr std::uint8_t op_if_input3                 =  98;  // IF head: input 3 on
inline constexpr std::uint8_t op_if_input4                 =  99;  // IF head: input 4 on
inline constexpr std::uint8_t op_if_input5                 = 100;  // IF head: input 5 on
inline constexpr std::uint8_t op_if_input6                 = 101;  // IF head: input 6 on
inline constexpr std::uint8_t op_display_time_line2        = 102;  // time on display line 2
inline constexpr std::uint8_t op_transmit_time             = 103;  // transmit the clock time
inline constexpr std::uint8_t op_if_not_input1             = 104;  // IF head: input 1 off
inline constexpr std::uint8_t op_if_not_input2             = 105;  // IF head: input 2 off
inline constexpr std::uint8_t op_if_not_input3             = 106;  // IF head: input 3 off
inline constexpr std::uint8_t op_if_not_input4             = 107;  // IF head: input 4 off
inline constexpr std::uint8_t op_if_not_input5             = 108;  // IF head: input 5 off
inline constexpr std::uint8_t op_if_not_input6             = 109;  // IF head: input 6 off
inline constexpr std::uint8_t op_stopwatch_start           = 110;  // start the stopwatch
inline constexpr std::uint8_t op_stopwatch_stop            = 111;  // stop the stopwatch
inline constexpr std::uint8_t op_if_or_list                = 112;  // IF head: OR over a list of items
inline constexpr std::uint8_t op_transmit_bytes            = 113;  // operands n, n bytes: transmit the n bytes
inline constexpr std::uint8_t op_display_shift_left        = 114;  // shift both display lines left
inline constexpr std::uint8_t op_display_shift_right       = 115;  // shift both display lines right
inline constexpr std::uint8_t op_led1_on                   = 116;  // LED 1 on
inline constexpr std::uint8_t op_led1_off                  = 117;  // LED 1 off
inline constexpr std::uint8_t op_led2_on                   = 118;  // LED 2 on
inline constexpr std::uint8_t op_led2_off                  = 119;  // LED 2 off
inline constexpr std::uint8_t op_led1_blink                = 120;  // LED 1 blinks
inline constexpr std::uint8_t op_led2_blink                = 121;  // LED 2 blinks
inline constexpr std::uint8_t op_reset                     = 122;  // reset the controller
inline constexpr std::uint8_t op_end                       = 123;  // end / stop
inline constexpr std::uint8_t op_blink_output6             = 124;  // output 6 blinks
inline constexpr std::uint8_t op_blink_output5             = 125;  // output 5 blinks
inline constexpr std::uint8_t op_blink_output4             = 126;  // output 4 blinks
inline constexpr std::uint8_t op_blink_output3             = 127;  // output 3 blinks
inline constexpr std::uint8_t op_blink_output2             = 128;  // output 2 blinks
inline constexpr std::uint8_t op_blink_output1             = 129;  // output 1 blinks
inline constexpr std::uint8_t op_analog_out                = 130;  // operand v: analog output = v * 5 / 255 V
inline constexpr std::uint8_t op_if_ad_greater             = 131;  // operand v: IF head, A/D reading > v
inline constexpr std::uint8_t op_if_ad_less                = 132;  // operand v: IF head, A/D reading < v
inline constexpr std::uint8_t op_if_ad_greater_equal       = 133;  // operand v: IF head, A/D reading >= v
inline constexpr std::uint8_t op_if_ad_less_equal          = 134;  // operand v: IF head, A/D reading <= v
inline constexpr std::uint8_t op_transmit_stopwatch        = 135;  // transmit the stopwatch
inline constexpr std::uint8_t op_if_ad_equal               = 136;  // operand v: IF head, A/D reading = v
inline constexpr std::uint8_t op_display_ad_raw_line1      = 137;  // A/D reading as a number on display line 1
inline constexpr std::uint8_t op_display_ad_raw_line2      = 138;  // A/D reading as a number on display line 2
inline constexpr std::uint8_t op_display_ad_volts_line1    = 139;  // A/D reading in volts on display line 1
inline constexpr std::uint8_t op_display_ad_volts_line2    = 140;  // A/D reading in volts on display line 2
inline constexpr std::uint8_t op_transmit_ad_volts         = 141;  // transmit the A/D reading in volts
inline constexpr std::uint8_t op_transmit_ad_raw           = 142;  // transmit the A/D reading as a number
inline constexpr std::uint8_t op_if_time_equal             = 143;  // operands h, m: IF head, clock time is h:m
inline constexpr std::uint8_t op_if_ad_window              = 144;  // operands lower, upper: IF head, A/D reading in the window
inline constexpr std::uint8_t op_ad_max_voltage            = 145;  // operand: maximum A/D voltage scale
inline constexpr std::uint8_t op_toggle_output6            = 146;  // invert output 6
inline constexpr std::uint8_t op_toggle_output5            = 147;  // invert output 5
inline constexpr std::uint8_t op_toggle_output4            = 148;  // invert output 4
inline constexpr std::uint8_t op_toggle_output3            = 149;  // invert output 3
inline constexpr std::uint8_t op_toggle_output2            = 150;  // invert output 2
inline constexpr std::uint8_t op_toggle_output1            = 151;  // invert output 1
inline constexpr std::uint8_t op_set_flag4                 = 152;  // set flag 4
inline constexpr std::uint8_t op_clear_flag1               = 153;  // clear flag 1
inline constexpr std::uint8_t op_clear_flag2               = 154;  // clear flag 2
inline constexpr std::uint8_t op_if_not_or_list            = 155;  // IF head: NOT OR over a list of items
inline constexpr std::uint8_t op_if_not_and_list           = 156;  // IF head: NOT AND over a list of items
inline constexpr std::uint8_t op_if_and_list               = 157;  // IF head: AND over a list of items
inline constexpr std::uint8_t op_clear_flag3               = 158;  // clear flag 3
inline constexpr std::uint8_t op_clear_flag4               = 159;  // clear flag 4
inline constexpr std::uint8_t op_if_flag1                  = 160;  // IF head: flag 1 set
inline constexpr std::uint8_t op_if_flag2                  = 161;  // IF head: flag 2 set
inline constexpr std::uint8_t op_if_flag3                  = 162;  // IF head: flag 3 set
inline constexpr std::uint8_t op_if_flag4                  = 163;  // IF head: flag 4 set
inline constexpr std::uint8_t op_if_not_flag1              = 164;  // IF head: flag 1 clear
inline constexpr std::uint8_t op_if_not_flag2              = 165;  // IF head: flag 2 clear
inline constexpr std::uint8_t op_if_not_flag3              = 166;  // IF head: flag 3 clear
inline constexpr std::uint8_t op_if_not_flag4              = 167;  // IF head: flag 4 clear
inline constexpr std::uint8_t op_set_flag5                 = 168;  // set flag 5
inline constexpr std::uint8_t op_set_flag6                 = 169;  // set flag 6
inline constexpr std::uint8_t op_set_flag7                 = 170;  // set flag 7
inline constexpr std::uint8_t op_set_flag8                 = 171;  // set flag 8
inline constexpr std::uint8_t op_clear_flag5               = 172;  // clear flag 5
inline constexpr std::uint8_t op_clear_flag6               = 173;  // clear flag 6
inline constexpr std::uint8_t op_clear_flag7               = 174;  // clear flag 7
inline constexpr std::uint8_t op_clear_flag8               = 175;  // clear flag 8
inline constexpr std::uint8_t op_if_flag5                  = 176;  // IF head: flag 5 set
inline constexpr std::uint8_t op_if_flag6                  = 177;  // IF head: flag 6 set
inline constexpr std::uint8_t op_if_flag7                  = 178;  // IF head: flag 7 set
inline constexpr std::uint8_t op_if_flag8                  = 179;  // IF head: flag 8 set
inline constexpr std::uint8_t op_if_not_flag5              = 180;  // IF head: flag 5 clear
inline constexpr std::uint8_t op_if_not_flag6              = 181;  // IF head: flag 6 clear
inline constexpr std::uint8_t op_if_not_flag7              = 182;  // IF head: flag 7 clear
inline constexpr std::uint8_t op_if_not_flag8              = 183;  // IF head: flag 8 clear
inline constexpr std::uint8_t op_ext_prefix                = 184;  // followed by an extended sub-operation byte
inline constexpr std::uint8_t op_return                    = 200;  // return from the subroutine

// extended sub-operations, written after op_ext_prefix (184)
inline constexpr std::uint8_t ext_display_pulse_count_line1 =   0;  // pulse count on display line 1
inline constexpr std::uint8_t ext_display_pulse_count_line2 =   1;  // pulse count on display line 2
inline constexpr std::uint8_t ext_if_pulse_count_equal      =   2;  // hi, lo: IF head, pulse count = value
inline constexpr std::uint8_t ext_if_pulse_count_greater    =   3;  // hi, lo: IF head, pulse count > value
inline constexpr std::uint8_t ext_if_pulse_count_less       =   4;  // hi, lo: IF head, pulse count < value
inline constexpr std::uint8_t ext_pulse_count_clear         =   5;  // pulse count = 0
inline constexpr std::uint8_t ext_pulse_count_start         =   6;  // start the pulse counter
inline constexpr std::uint8_t ext_pulse_count_stop          =   7;  // stop the pulse counter
inline constexpr std::uint8_t ext_input6_as_pulse_counter   =   8;  // input 6 works as the pulse-counter input
inline constexpr std::uint8_t ext_display_blink_on          =   9;  // display blinks
inline constexpr std::uint8_t ext_display_blink_off         =  10;  // display stops blinking
inline constexpr std::uint8_t ext_frequency_out             =  11;  // divisor: frequency output
inline constexpr std::uint8_t ext_var_set                   =  12;  // r, hi, lo: register r = value
inline constexpr std::uint8_t ext_if_var_equal              =  13;  // r, hi, lo: IF head, register r = value
inline constexpr std::uint8_t ext_display_var_line1         =  14;  // r: integer register on display line 1
inline constexpr std::uint8_t ext_display_var_line2         =  15;  // r: integer register on display line 2
inline constexpr std::uint8_t ext_if_var_greater            =  16;  // r, hi, lo: IF head, register r > value
inline constexpr std::uint8_t ext_if_var_less               =  17;  // r, hi, lo: IF head, register r < value
inline constexpr std::uint8_t ext_var_add                   =  18;  // r, lo, hi: register r + value
inline constexpr std::uint8_t ext_var_sub                   =  19;  // r, lo, hi: register r - value
inline constexpr std::uint8_t ext_var_mul                   =  20;  // r, b: register r * b
inline constexpr std::uint8_t ext_var_div                   =  21;  // r, b: register r / b
inline constexpr std::uint8_t ext_var_pow                   =  22;  // r, b: register r to the power b
inline constexpr std::uint8_t ext_display_var_bin_line1     =  23;  // r: integer register in binary on display line 1
inline constexpr std::uint8_t ext_display_var_bin_line2     =  24;  // r: integer register in binary on display line 2
inline constexpr std::uint8_t ext_display_var_hex_line1     =  25;  // r: integer register in hex on display line 1
inline constexpr std::uint8_t ext_display_var_hex_line2     =  26;  // r: integer register in hex on display line 2
inline constexpr std::uint8_t ext_var_xor                   =  27;  // r, hi, lo: register r XOR value
inline constexpr std::uint8_t ext_var_and                   =  28;  // r, hi, lo: register r AND value
inline constexpr std::uint8_t ext_var_or                    =  29;  // r, hi, lo: register r OR value
inline constexpr std::uint8_t ext_var_not                   =  30;  // r: register r = 65535 - register r
inline constexpr std::uint8_t ext_var_swap                  =  31;  // r: SWAP of register r
inline constexpr std::uint8_t ext_display_var_oct_line1     =  32;  // r: integer register in octal on display line 1
inline constexpr std::uint8_t ext_display_var_oct_line2     =  33;  // r: integer register in octal on display line 2
inline constexpr std::uint8_t ext_var_percent_up            =  34;  // r, p: register r raised by p percent
inline constexpr std::uint8_t ext_var_sqrt                  =  35;  // r: register r = its square root
inline constexpr std::uint8_t ext_var_percent_down          =  36;  // r, p: register r lowered by p percent
inline constexpr std::uint8_t ext_if_input_port_equal       =  37;  // v: IF head, input port = v
inline constexpr std::uint8_t ext_if_output_port_equal      =  38;  // v: IF head, output port = v
inline constexpr std::uint8_t ext_transmit_var              =  39;  // r: transmit integer register r in decimal
inline constexpr std::uint8_t ext_transmit_var_hex          =  40;  // r: transmit integer register r in hex
inline constexpr std::uint8_t ext_transmit_var_bin          =  41;  // r: transmit integer register r in binary
inline constexpr std::uint8_t ext_transmit_var_oct          =  42;  // r: transmit integer register r in octal
inline constexpr std::uint8_t ext_repeat_var                =  43;  // r: REPEAT head, count from register r
inline constexpr std::uint8_t ext_select_case               =  44;  // r: SELECT CASE head on register r
inline constexpr std::uint8_t ext_while_var                 =  45;  // r: WHILE head on register r
inline constexpr std::uint8_t ext_while_not_var             =  46;  // r: WHILE NOT head on register r
inline constexpr std::uint8_t ext_var_random                =  47;  // r: register r = random value
inline constexpr std::uint8_t ext_var_factorial             =  48;  // r, k: register r = k!
inline constexpr std::uint8_t ext_delay_ms_var              =  49;  // r: wait register r milliseconds
inline constexpr std::uint8_t ext_delay_s_var               =  50;  // r: wait register r seconds
inline constexpr std::uint8_t ext_call                      =  51;  // lo, hi: call the subroutine at lo + 256 * hi
inline constexpr std::uint8_t ext_char_set                  =  52;  // r, c: character register r = character c
inline constexpr std::uint8_t ext_if_char_equal             =  53;  // r, c: IF head, character register r = character c
inline constexpr std::uint8_t ext_display_char_line1        =  54;  // r: character register on display line 1
inline constexpr std::uint8_t ext_display_char_line2        =  55;  // r: character register on display line 2
inline constexpr std::uint8_t ext_display_char_bin_line1    =  56;  // r: character register in binary on display line 1
inline constexpr std::uint8_t ext_display_char_bin_line2    =  57;  // r: character register in binary on display line 2
inline constexpr std::uint8_t ext_display_char_hex_line1    =  58;  // r: character register in hex on display line 1
inline constexpr std::uint8_t ext_display_char_hex_line2    =  59;  // r: character register in hex on display line 2
inline constexpr std::uint8_t ext_transmit_char             =  60;  // r: transmit character register r
inline constexpr std::uint8_t ext_transmit_char_bin         =  61;  // r: transmit character register r in binary
inline constexpr std::uint8_t ext_transmit_char_hex         =  62;  // r: transmit character register r in hex
inline constexpr std::uint8_t ext_clock_set_time            =  63;  // hour, minute, second: set the clock time
inline constexpr std::uint8_t ext_clock_set_date            =  64;  // day, month, year: set the clock date
inline constexpr std::uint8_t ext_if_date_equal             =  65;  // day, month, year: IF head, date equal
inline constexpr std::uint8_t ext_speed_start               =  66;  // start the speed measurement
inline constexpr std::uint8_t ext_display_speed_line1       =  67;  // speed on display line 1
inline constexpr std::uint8_t ext_display_speed_line2       =  68;  // speed on display line 2
inline constexpr std::uint8_t ext_speed_distance_set        =  69;  // d: speed measurement distance = d metres
inline constexpr std::uint8_t ext_if_speed_equal            =  70;  // v: IF head, speed = v
inline constexpr std::uint8_t ext_if_speed_greater          =  71;  // v: IF head, speed > v
inline constexpr std::uint8_t ext_if_speed_less             =  72;  // v: IF head, speed < v
inline constexpr std::uint8_t ext_hypotenuse                =  73;  // A% = hypotenuse of B% and C%
inline constexpr std::uint8_t ext_circumference             =  74;  // A@ = circumference of a circle from B%
inline constexpr std::uint8_t ext_circle_area               =  75;  // A@ = area of a circle from B%
inline constexpr std::uint8_t ext_shutdown_on               =  76;  // shutdown on
inline constexpr std::uint8_t ext_shutdown_off              =  77;  // shutdown off
inline constexpr std::uint8_t ext_display_month_line1       =  78;  // month on display line 1
inline constexpr std::uint8_t ext_display_month_line2       =  79;  // month on display line 2
inline constexpr std::uint8_t ext_no_operation              =  80;  // no operation
inline constexpr std::uint8_t ext_echo_on                   =  81;  // serial echo on
inline constexpr std::uint8_t ext_echo_off                  =  82;  // serial echo off
inline constexpr std::uint8_t ext_new                       =  83;  // new
inline constexpr std::uint8_t ext_clear                     =  84;  // clear
inline constexpr std::uint8_t ext_baud_set                  =  85;  // divisor: serial baud rate (25 = 9600, 12 = 19200)
inline constexpr std::uint8_t ext_display_receive           =  86;  // n: display shows n received characters
inline constexpr std::uint8_t ext_game                      =  87;  // game
inline constexpr std::uint8_t ext_if_game                   =  88;  // IF head: game
inline constexpr std::uint8_t ext_if_not_game               =  89;  // IF head: not game
inline constexpr std::uint8_t ext_if_time_after             =  90;  // hour, minute: IF head, clock time later
inline constexpr std::uint8_t ext_if_time_before            =  91;  // hour, minute: IF head, clock time earlier
inline constexpr std::uint8_t ext_general_load              =  92;  // r: GENERAL = register r
inline constexpr std::uint8_t ext_general_store             =  93;  // r: register r = GENERAL
inline constexpr std::uint8_t ext_general_add               =  94;  // r: GENERAL = GENERAL + register r
inline constexpr std::uint8_t ext_general_sub               =  95;  // r: GENERAL = GENERAL - register r
inline constexpr std::uint8_t ext_general_mul               =  96;  // r: GENERAL = GENERAL * register r
inline constexpr std::uint8_t ext_general_div               =  97;  // r: GENERAL = GENERAL / register r
inline constexpr std::uint8_t ext_display_rpm_line1         =  98;  // rpm on display line 1
inline constexpr std::uint8_t ext_display_rpm_line2         =  99;  // rpm on display line 2
inline constexpr std::uint8_t ext_input6_as_rpm             = 100;  // input 6 works as the rpm input
inline constexpr std::uint8_t ext_blade_count_set           = 101;  // n: blades (pulses per turn) of the rpm input
inline constexpr std::uint8_t ext_angular_speed             = 102;  // r: fixed-point register r = angular speed
inline constexpr std::uint8_t ext_panel_mode                = 103;  // serial communication with a display panel
inline constexpr std::uint8_t ext_if_extra_input            = 104;  // digit code: IF head, extra input on
inline constexpr std::uint8_t ext_if_not_extra_input        = 105;  // digit code: IF head, extra input off
inline constexpr std::uint8_t ext_display_period_line1      = 106;  // period on display line 1
inline constexpr std::uint8_t ext_display_period_line2      = 107;  // period on display line 2
inline constexpr std::uint8_t ext_panel_send_date           = 108;  // send the date to the display panel
inline constexpr std::uint8_t ext_panel_send_time           = 109;  // send the time to the display panel
inline constexpr std::uint8_t ext_cell_bit_set              = 110;  // cell, mask: set bits of a bit-matrix cell
inline constexpr std::uint8_t ext_cell_bit_clear            = 111;  // cell, mask: clear bits of a bit-matrix cell

// block and file markers
inline constexpr std::uint8_t mark_header      =   1;  // first value of the compiled program file
inline constexpr std::uint8_t mark_case_else   = 231;  // written twice: ELSE SELECT (default part)
inline constexpr std::uint8_t mark_end_select  = 232;  // written twice: END SELECT
inline constexpr std::uint8_t mark_case        = 233;  // CASE head, followed by the case value
inline constexpr std::uint8_t mark_case_break  = 234;  // written twice: end of a CASE body
inline constexpr std::uint8_t mark_end_program = 250;  // last byte of the program
inline constexpr std::uint8_t mark_end_if      = 252;  // 252 255 before ELSE, 252 252 255 at END IF
inline constexpr std::uint8_t mark_end_repeat  = 253;  // end of a REPEAT block
inline constexpr std::uint8_t mark_end_while   = 254;  // end of a WHILE block (LOOP)
inline constexpr std::uint8_t mark_else_skip   = 255;  // closes the ELSE / END IF byte sequence

inline constexpr int file_mask = 0x6B;  // XOR mask of every value in Main.hex

}  // namespace bytecode
