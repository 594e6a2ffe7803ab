#pragma once
// The enumerations of the GNRE units and their conversions.
#include <cstdint>
#include <string>
#include <string_view>

// The GNRE documents' namespace, as the portal's schemas declare it.
inline constexpr std::string_view NamespaceGNRE = "http://www.gnre.pe.gov.br";

enum TVersaoGNRE : uint8_t { ve100, ve200 };
enum LayoutGNRE : uint8_t { LayGNRERecepcao, LayGNRERetRecepcao, LayGNREConsultaConfigUF };
enum TSchemaGNRE : uint8_t { schErro, schGNRE, schretGNRE, schprocGNRE, schconsReciGNRE };
enum TipoGnre : uint8_t { TipoGnreSimples, TipoGnreMultiplosDocOrigem, TipoGnreMultiplasReceitas };

double ConverteVersaoEmNumero(int Versao);  // 1.00, 2.00; 0 for another value
std::string ConverteLayoutEmServico(LayoutGNRE Layout);
// Ok false, and the first layout, for a name that is none of them.
LayoutGNRE ConverteServicoEmLayout(bool& Ok, std::string_view Servico);
TSchemaGNRE ConverteLayoutEmSchema(LayoutGNRE Layout);
std::string ConverteSchemaEmTexto(TSchemaGNRE Schema);  // "GNRE", "retGNRE", ...
std::string ConverteTipoGnreEmTexto(int Tipo);          // "0", "1", "2"; else empty
