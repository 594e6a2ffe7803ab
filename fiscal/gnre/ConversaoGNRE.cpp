/*
 * Converts the GNRE enumerations to and from the numbers, service names and schema names used
 * elsewhere, mostly by using the enum value as an index into a constant table.
 */
#include "fiscal/gnre/ConversaoGNRE.h"

#include "fiscal/core/CaixaAscii.h"

namespace {

// Indexed by LayoutGNRE, so the entries must keep the order of that enum.
const char* const Servicos[] = {"GNRERecepcao", "GNRERetRecepcao", "GNREConsultaConfigUF"};
// Indexed by TSchemaGNRE, under the same rule.
const char* const Schemas[] = {"Erro", "GNRE", "retGNRE", "procGNRE", "consReciGNRE"};

}  // namespace

double ConverteVersaoEmNumero(int Versao) {
  switch (Versao) {
    case ve100: return 1.00;
    case ve200: return 2.00;
    default: return 0;
  }
}

std::string ConverteLayoutEmServico(LayoutGNRE Layout) { return Servicos[Layout]; }

LayoutGNRE ConverteServicoEmLayout(bool& Ok, std::string_view Servico) {
  // The bound must grow with Servicos. Both sides are upper-cased, so "gnrerecepcao" matches too.
  for (int I = 0; I < 3; ++I)
    if (MaiusculasAscii(Servicos[I]) == MaiusculasAscii(Servico)) {
      Ok = true;
      return static_cast<LayoutGNRE>(I);
    }
  Ok = false;
  return LayGNRERecepcao;
}

TSchemaGNRE ConverteLayoutEmSchema(LayoutGNRE Layout) {
  switch (Layout) {
    case LayGNRERecepcao: return schGNRE;
    case LayGNRERetRecepcao: return schretGNRE;
    case LayGNREConsultaConfigUF: return schconsReciGNRE;
  }
  // Reached only by a value outside the enumerators.
  return schErro;
}

std::string ConverteSchemaEmTexto(TSchemaGNRE Schema) { return Schemas[Schema]; }

std::string ConverteTipoGnreEmTexto(int Tipo) {
  return Tipo >= 0 && Tipo <= 2 ? std::to_string(Tipo) : std::string();
}
