#!/usr/bin/env bash
# The report tool's command line: outputs match the engine's golden reports, bad input is refused
# with status 2 and nothing on standard output, an empty cost printer report gives status 3.
set -u
tool="$1"
data="$2"
failures=0
check() {  # name expected-status command...
  local name="$1" expected="$2"
  shift 2
  "$@" >/tmp/ohmara-cli.$$ 2>/dev/null
  local status=$?
  if [ "$status" != "$expected" ]; then
    echo "FAIL $name: status $status, expected $expected"
    failures=$((failures + 1))
  elif [ "$expected" != 0 ] && [ -s /tmp/ohmara-cli.$$ ]; then
    echo "FAIL $name: wrote to standard output on failure"
    failures=$((failures + 1))
  fi
}
refuse() { check "$1" 2 sh -c "printf '%s' '$2' | '$tool' demand-printer"; }

refuse "bad JSON" '{"demand":'
refuse "unknown section" '{"kitchen":{}}'
refuse "unknown key" '{"demand":{"squareFeat":1}}'
refuse "computed value" '{"demand":{"generalAmps":1}}'
refuse "wrong type" '{"demand":{"squareFeet":"2000"}}'
refuse "too wide" '{"demand":{"squareFeet":12345678}}'
refuse "too many rows" '{"demand":{"userLoads":[{},{},{},{}]}}'
refuse "outside code page 437" '{"address":{"project":"\u20ac"}}'
check "cross-check flag not a truth value" 2 sh -c "echo '{\"crossCheck\":{\"supplementaryHeatWithCompressor\":1}}' | '$tool' crosscheck-json"
check "five chargers" 2 sh -c "echo '{\"crossCheck\":{\"evseWatts\":[1,2,3,4,5]}}' | '$tool' crosscheck-json"
check "charger too wide" 2 sh -c "echo '{\"crossCheck\":{\"evseWatts\":[123456]}}' | '$tool' crosscheck-file"
refuse "exponent wider than the field" '{"demand":{"squareFeet":2e9}}'
refuse "beyond the currency" '{"dualRate":{"rateACents":1e20}}'
refuse "beyond any double" '{"singleRate":{"rows":[{"amps":1e400}]}}'
refuse "beyond 64 bits" '{"demand":{"squareFeet":123456789012345678901234567890}}'
refuse "unknown format version" '{"format":"ohmara-job/2"}'
check "format key" 0 sh -c "echo '{\"format\":\"ohmara-job/1\"}' | '$tool' demand-printer"
check "impossible date" 2 sh -c "echo '{}' | '$tool' demand-printer --date 13-45-2024"
check "no 29 February" 2 sh -c "echo '{}' | '$tool' demand-printer --date 02-29-2023"
check "help to a full disk" 1 sh -c "'$tool' --help >/dev/full"
check "report to a full disk" 1 sh -c "echo '{}' | '$tool' demand-printer >/dev/full"
check "pdf with a file kind" 2 sh -c "echo '{}' | '$tool' demand-file --pdf x.pdf"
check "schema" 0 "$tool" --schema
check "bad option" 2 "$tool" demand-printer --passes 0
check "unknown kind" 2 "$tool" demand-poster
check "empty cost report" 3 sh -c "echo '{}' | '$tool' single-printer"
check "help" 0 "$tool" --help

for pair in demand:single-dwelling-demand single:single-rate-cost dual:dual-rate-cost \
  panel:circuit-directory proposal:proposal; do
  form="${pair%%:*}"
  golden="$data/forms/${pair#*:}.prn"
  if ! echo '{}' | "$tool" "form-$form" | cmp -s - "$golden"; then
    echo "FAIL form-$form differs from $golden"
    failures=$((failures + 1))
  fi
done

# The annex's heat-pump example: 34,790 VA by the cross-check, the worksheet's own 29,030.
heat_pump='{"demand":{"squareFeet":2000,"smallApplianceCircuits":2,"laundryCircuits":1,
 "heatingWatts":15000,"electricHeat":1,"dryerWatts":5000,"cookingUnitWatts":[12000],
 "appliances":[{"watts":4500},{"watts":1200}]},
 "crossCheck":{"heatPumpVa":5760,"supplementaryHeatWithCompressor":true}}'
json=$(printf '%s' "$heat_pump" | "$tool" crosscheck-json)
for figure in '"optional":{"amps":144.958' '"totalVa":34790' '"optionalTotal":29030'; do
  if ! grep -qF "$figure" <<<"$json"; then
    echo "FAIL crosscheck-json lacks $figure"
    failures=$((failures + 1))
  fi
done

rm -f /tmp/ohmara-cli.$$
echo "report tool: $failures failed"
[ "$failures" = 0 ]
