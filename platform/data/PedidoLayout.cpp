/*
 * Turns four kinds of read request into separator-joined text and back. The decoders split the
 * text with Partes, demand an exact number of pieces and pass names through Identificador and
 * numbers through Chave, throwing at the first mismatch. The coders check less:
 * CodificaPedidoLayout drops names that do not qualify, while CodificaNomes writes what it is
 * given. A separator changed in a coder must change in its decoder too.
 */
#include "platform/data/PedidoLayout.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "platform/base/Texto.h"

namespace {

constexpr std::array<std::pair<TTipoLayout, const char*>, 3> Tipos{{{TTipoLayout::Relatorio, "Relatorio"},
                                                                    {TTipoLayout::Etiqueta, "Etiqueta"},
                                                                    {TTipoLayout::TipoEtiqueta, "TipoEtiqueta"}}};

// Accepts 1 to 63 characters and no lower case, so the coders upper-case names first.
bool Identificador(const std::string& Nome) {
  if (Nome.empty() || Nome.size() > 63 || (Nome[0] >= '0' && Nome[0] <= '9')) return false;
  for (char C : Nome)
    if (!((C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_')) return false;
  return true;
}

[[noreturn]] void LayoutInvalido() { throw std::runtime_error(MensagemPedidoLayoutInvalido); }

// Empty pieces are kept: "A;;B" gives three and an empty text gives one. The callers' size checks
// therefore count separators exactly.
std::vector<std::string> Partes(const std::string& Texto, char Separador) {
  std::vector<std::string> R;
  size_t Inicio = 0;
  for (;;) {
    const size_t Fim = Texto.find(Separador, Inicio);
    R.push_back(Texto.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio));
    if (Fim == std::string::npos) return R;
    Inicio = Fim + 1;
  }
}

// Nine digits reach at most 999999999, which fits a 32-bit int, so stoi cannot overflow. Signs and
// spaces are refused.
int Chave(const std::string& Texto) {
  if (Texto.empty() || Texto.size() > 9) LayoutInvalido();
  for (char C : Texto)
    if (C < '0' || C > '9') LayoutInvalido();
  return std::stoi(Texto);
}

}  // namespace

std::string CodificaPedidoLayout(const TPedidoLayout& Pedido) {
  std::string R;
  for (const auto& [Tipo, Nome] : Tipos)
    if (Tipo == Pedido.Tipo) R = Nome;
  R += ";" + std::to_string(Pedido.Chave) + ";";
  bool Primeiro = true;
  for (const std::string& Campo : Pedido.Campos) {
    const std::string Nome = Utf8::Maiusculas(Utf8::Apara(Campo));
    if (!Identificador(Nome)) continue;
    // The comma depends on what was written, not on the index, since names may have been skipped
    // before this one.
    if (!Primeiro) R += ",";
    R += Nome;
    Primeiro = false;
  }
  return R;
}

TPedidoLayout DecodificaPedidoLayout(const std::string& Texto) {
  const std::vector<std::string> P = Partes(Texto, ';');
  if (P.size() != 3) LayoutInvalido();
  TPedidoLayout R;
  bool Achou = false;
  for (const auto& [Tipo, Nome] : Tipos)
    if (P[0] == Nome) {
      R.Tipo = Tipo;
      Achou = true;
    }
  if (!Achou) LayoutInvalido();
  R.Chave = Chave(P[1]);
  // Partes would return one empty name here, which Identificador refuses; an empty list is valid.
  if (P[2].empty()) return R;
  for (const std::string& Nome : Partes(P[2], ',')) {
    if (!Identificador(Nome)) LayoutInvalido();
    R.Campos.push_back(Nome);
  }
  return R;
}

std::string CodificaPedidoFormulario(const TPedidoFormulario& Pedido) {
  return "Formulario;" + std::to_string(Pedido.Tabela) + ";" + std::to_string(Pedido.Area) + ";" +
         std::to_string(Pedido.Documento);
}

TPedidoFormulario DecodificaPedidoFormulario(const std::string& Texto) {
  const std::vector<std::string> P = Partes(Texto, ';');
  if (P.size() != 4 || P[0] != "Formulario") LayoutInvalido();
  // The order follows the members: Tabela, Area, Documento.
  return {Chave(P[1]), Chave(P[2]), Chave(P[3])};
}

std::string CodificaNomes(const std::vector<std::string>& Nomes) {
  std::string R;
  for (const std::string& Nome : Nomes) R += (R.empty() ? "" : ";") + Utf8::Maiusculas(Utf8::Apara(Nome));
  return R;
}

std::vector<std::string> DecodificaNomes(const std::string& Texto, size_t Quantos) {
  std::vector<std::string> R = Partes(Texto, ';');
  if (R.size() != Quantos) throw std::runtime_error(MensagemNomesInvalidos);
  for (const std::string& Nome : R)
    if (!Identificador(Nome)) throw std::runtime_error(MensagemNomesInvalidos);
  return R;
}

// Empty lists leave nothing between their bars, as in "TABELA||CAMPO1|T".
std::string CodificaPedidoLinha(const TPedidoLinha& Pedido) {
  const char Escopo = Pedido.Escopo == TEscopoLinha::Empresa ? 'E' : Pedido.Escopo == TEscopoLinha::Grupo ? 'G' : 'T';
  return CodificaNomes({Pedido.Tabela}) + "|" + CodificaNomes(Pedido.Iguais) + "|" + CodificaNomes(Pedido.Campos) +
         "|" + Escopo;
}

TPedidoLinha DecodificaPedidoLinha(const std::string& Texto) {
  const std::vector<std::string> P = Partes(Texto, '|');
  if (P.size() != 4 || P[3].size() != 1) throw std::runtime_error(MensagemNomesInvalidos);
  // Passes the part's own piece count as Quantos, so only the names are tested. An empty part
  // becomes an empty list instead of one invalid name.
  const auto Nomes = [](const std::string& Parte) {
    return Parte.empty() ? std::vector<std::string>{} : DecodificaNomes(Parte, Partes(Parte, ';').size());
  };
  TPedidoLinha R{DecodificaNomes(P[0], 1)[0], Nomes(P[1]), Nomes(P[2])};
  // The length check above ensures there is exactly one character to read.
  switch (P[3][0]) {
    case 'T': R.Escopo = TEscopoLinha::Todas; break;
    case 'E': R.Escopo = TEscopoLinha::Empresa; break;
    case 'G': R.Escopo = TEscopoLinha::Grupo; break;
    default: throw std::runtime_error(MensagemNomesInvalidos);
  }
  return R;
}
