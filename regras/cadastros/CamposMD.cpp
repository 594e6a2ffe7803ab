/*
 * Supplies the value names each purpose offers to a field definition, and turns a typed
 * description into a field name that can be checked. The builder only strips and upper-cases, so
 * its result must still pass the check: "2 Via" becomes "2VIA", which is refused for its leading
 * digit.
 */
#include "regras/cadastros/CamposMD.h"

#include "platform/base/Texto.h"

const std::vector<std::string>& ValoresFinalidadeCamposMD(int Finalidade) {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for the caller.
  static const std::vector<std::string> Orcamento{"VALORTOTAL",       "VALORFECHADO", "CUSTOMERCADORIAS",
                                                  "VALORMERCADORIAS", "VALORFASES",   "QUANTIDADEORCADA"};
  static const std::vector<std::string> Composicao{"QUANTIDADE", "QUANTIDADEPAI", "VALORCUSTOUNITARIO",
                                                   "VALORCUSTOTOTAL", "PRECOCUSTOPRODUTO"};
  static const std::vector<std::string> Itens{"CODIGOPRODUTO", "DESCRICAOPRODUTO", "CODIGOPRODUTODESMEMBRO",
                                              "DESCRICAOPRODUTODESMEMBRO", "SERVICO", "QUANTIDADE",
                                              "VALORUNITARIOBRUTO"};
  static const std::vector<std::string> Nenhum;
  switch (Finalidade) {
    case 1: return Orcamento;
    case 2: return Composicao;
    case 6:
    case 7: return Itens;
    default: return Nenhum;
  }
}

std::string NomeCampoDaDescricao(const std::string& Descricao) {
  std::string Nome;
  for (char C : Utf8::Maiusculas(Utf8::SemAcentos(Descricao)))
    if (C != ' ') Nome += C;
  return Nome;
}

bool NomeCampoValido(const std::string& Nome) {
  // The empty test comes first so that Nome[0] reads a real character.
  if (Nome.empty() || (Nome[0] >= '0' && Nome[0] <= '9')) return false;
  for (char C : Nome) {
    const bool Letra = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
    if (!Letra && !(C >= '0' && C <= '9') && C != '_') return false;
  }
  return true;
}
