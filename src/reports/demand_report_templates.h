#pragma once

#include <string_view>

namespace ohmara::demand {

// The lines of the demand report. Literal lines are printed as they stand; the others are
// templates of the formatted-output language, filled with the values the writer names.

// Heading.
inline constexpr std::string_view kGeneralTitle =
    " GENERAL METHOD OF CALCULATION REPORT FOR A SINGLE DWELLING UNIT";
inline constexpr std::string_view kGeneralRule =
    " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
inline constexpr std::string_view kOptionalTitle =
    " OPTIONAL METHOD OF CALCULATION REPORT FOR A SINGLE DWELLING UNIT";
inline constexpr std::string_view kOptionalRule =
    " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
inline constexpr std::string_view kBeforePrinterDate = "  ";
inline constexpr std::string_view kPreparedFor = " Prepared for:";
inline constexpr std::string_view kPreparedBy = " Prepared by:";
inline constexpr std::size_t kPreparedByColumn = 45;
inline constexpr std::string_view kAddressLine = " \\                              \\";

// General method.
inline constexpr std::string_view kSquareFootage =
    " Square Footage of the Home is ###### times 3va =        ######";
inline constexpr std::string_view kSmallApplianceCircuits =
    " Number of Small Appliance Circuits is ## times 1500va = ######";
inline constexpr std::string_view kLaundryCircuits =
    " Number of Laundry Circuits is ## times 1500va =         ######";
inline constexpr std::string_view kLightingFirst =
    " FIRST 3000 of the Small Appliance Total at 100% is =    ######";
inline constexpr std::string_view kLightingNext =
    " Wattage from 3001 Watts to 120,000 Watts at 35% is =    ######";
inline constexpr std::string_view kLightingRemainder =
    " Remainder Over 120,000 Watts at 25% is =                ######";
inline constexpr std::string_view kNetLighting =
    " Net Lighting and Small Appliance Total =                               ######";
inline constexpr std::string_view kLargerHeatCool =
    " Larger of the Heating or Cooling Load is the \\      \\Load at =         ######";
inline constexpr std::string_view kDryer =
    " Electric Dryer Load is ##### for a Demand Load of =                    ######";
inline constexpr std::string_view kMotorTitle =
    " Fixed Appliance Motor Schedule of Loads is as Follows";
inline constexpr std::string_view kMotorRule =
    " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
inline constexpr std::string_view kMotorHeader = " MOTOR        VOLTS         AMPS         WATTS";
inline constexpr std::string_view kMotorHeaderRule =
    " ~~~~~        ~~~~~         ~~~~         ~~~~~";
inline constexpr std::string_view kApplianceRule =
    " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
inline constexpr std::string_view kApplianceHeader =
    " Appliance        Watts           Appliance        Watts";
inline constexpr std::string_view kApplianceHeaderRule =
    " ~~~~~~~~~        ~~~~~           ~~~~~~~~~        ~~~~~";
inline constexpr std::string_view kApplianceEntry = " \\           \\  ######";
inline constexpr std::size_t kRightApplianceColumn = 34;
inline constexpr std::string_view kFixedApplianceTotal =
    " Motor and Wattage Fixed Appliance Demand Load Total =                  ######";
inline constexpr std::string_view kLargestMotor =
    " Demand Load for 25% of the Largest Motor =                             ######";
inline constexpr std::string_view kUserLoadTitle = " User Defined Loads";
inline constexpr std::string_view kUserLoadRule = " ~~~~~~~~~~~~~~~~~~";
inline constexpr std::string_view kUserLoadHeader = " Name           Watts           Percent";
inline constexpr std::string_view kUserLoadHeaderRule = " ~~~~           ~~~~~           ~~~~~~~";
inline constexpr std::string_view kUserLoadRow =
    " \\           \\  #####             ###                                   ######";
inline constexpr std::string_view kSystemVoltage = " Voltage of This System:               120/240";
inline constexpr std::string_view kGeneralWatts = " Computed Demand Load in Watts:         ######";
inline constexpr std::string_view kGeneralKw = " Computed Demand Load in KW:              ####";
inline constexpr std::string_view kGeneralAmps = " General Method of Calculation Amps:      ####";

// Optional method.
inline constexpr std::string_view kCookingUnitLoads[3] = {
    " Cooking Unit One:                      #######",
    " Cooking Unit Two:                      #######",
    " Cooking Unit Three:                    #######",
};
inline constexpr std::string_view kDryerLoad = " Dryer:                                 #######";
inline constexpr std::string_view kMotorLoad = " Fixed Appliance Motor Load:            #######";
inline constexpr std::string_view kApplianceLoad =
    " Fixed Appliance Wattage Load:          #######";
inline constexpr std::string_view kOtherLoadRule =
    "                                         ======";
inline constexpr std::string_view kTotalOtherLoad =
    " Total Other Load:                      #######";
inline constexpr std::string_view kFirstPart = " First 10,000 at 100%:                  #######";
inline constexpr std::string_view kFirstPartFull =
    " First 10,000 at 100%:                    10000";
inline constexpr std::string_view kRemainderPart =
    " Remainder at 40%:                      #######";
inline constexpr std::string_view kTotalRule = "                                        =======";
inline constexpr std::string_view kCalculatedOtherLoad =
    " Calculated Total of Other Load:        #######";
inline constexpr std::string_view kLargerHeatAc = " Larger of Heat or A/C:                 ######,";
inline constexpr std::string_view kTotalLoad = " Total Load:                            ######,";

// Closing lines.
inline constexpr std::string_view kProject =
    " Project:          \\                               \\";
inline constexpr std::string_view kComments =
    " Comments:         \\                               \\";
inline constexpr std::string_view kReportedBy =
    " Reported by:      \\                               \\";

// The lines where the printer and the disk variant differ.
struct DemandReportVariant {
  bool printer;
  std::string_view cookingUnits;
  std::string_view motorRow;
  std::string_view applianceTitle;
  std::string_view squareFootLoad;
  std::string_view smallApplianceLoad;
  std::string_view laundryLoad;
  std::string_view userLoad;
  std::string_view optionalAmps;
};

inline constexpr DemandReportVariant kDiskVariant{
    false,
    " Cooking Units 1.)###### 2.)###### 3.)###### = to a demand load of:     ######",
    " \\           \\ ###         ####          #####",
    " Fixed Appliance Wattage Schedule of Loads is as follows",
    " 3 va Per Square Foot:                  #######",
    " 1500 va Per Small Appliance Circuit:   #######",
    " 1500 va Per Laundry Circuit:           #######",
    " User Defined Load:                     #######",
    " Optional Method of Calculation Amps:     ####",
};

inline constexpr DemandReportVariant kPrinterVariant{
    true,
    " Cooking Units 1.)#####    2.)#####    3.)#####  = to a demand load of: ######",
    " \\           \\ ###          ##.#         #####",
    " Fixed Appliance Wattage Schedule of Loads is as Follows",
    " 3 Volt Ampers Per Square Foot:         #######",
    " 1500 Va Per Small Appliance Circuit:   #######",
    " 1500 Va Per Laundry Circuit:           #######",
    " User defined load:                     #######",
    " Optional Method of Calculation Amps is:  ####",
};

static_assert(kGeneralRule.size() == 1 + 63);
static_assert(kOptionalRule.size() == 1 + 64);
static_assert(kMotorRule.size() == 1 + 53);
static_assert(kApplianceRule.size() == 1 + 55);
static_assert(kUserLoadRule.size() == 1 + 18);
static_assert(kOtherLoadRule.size() == 41 + 6);
static_assert(kTotalRule.size() == 40 + 7);
static_assert(kAddressLine.size() == 1 + 32);
static_assert(kProject.size() == 19 + 33 && kComments.size() == 52 && kReportedBy.size() == 52);

}  // namespace ohmara::demand
