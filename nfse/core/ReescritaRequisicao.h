#pragma once
// The text operations a profile applies to a request before or after its
// validation, on the serialized text, on the services each one lists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "nfse/tables/VEZuNFSeXConversao.h"

namespace NFSe {

struct TReescrita {
  std::function<std::string(std::string_view)> Aplica;
  std::vector<TOperacaoNFSe> Servicos;  // none: every service
  bool AntesDaValidacao = false;
};
using TReescritas = std::vector<TReescrita>;

// The request through the rewrites of the service and moment, in order.
std::string AplicaReescritas(const TReescritas& Reescritas, TOperacaoNFSe Servico,
                             bool AntesDaValidacao, std::string Texto);

// ' xmlns="' + Uri + '"' removed: the first one, or with Todas every one.
std::string RemoveNamespacePadrao(std::string_view Texto, std::string_view Uri, bool Todas);
// The root element replaced by Nome (with its prefix) carrying Declaracoes
// as they stand, around Antes, the old root's content and Depois. The text
// before the root (a declaration) is kept; a text without a root is kept.
std::string TrocaRaiz(std::string_view Texto, std::string_view Nome, std::string_view Declaracoes,
                      std::string_view Antes, std::string_view Depois);
// Bloco put before the first opening tag Tag (its whole name) or, with Tag
// empty, before the root's closing tag; the text is kept when there is none.
std::string InsereAntesDaTag(std::string_view Texto, std::string_view Tag, std::string_view Bloco);
// The text from the first De up to the end of the first Ate after it,
// removed; kept when either is missing.
std::string RemoveTrecho(std::string_view Texto, std::string_view De, std::string_view Ate);

TReescrita ReescritaRemoveNamespacePadrao(std::string Uri, bool Todas);
TReescrita ReescritaTrocaRaiz(std::string Nome, std::string Declaracoes, std::string Antes = "",
                              std::string Depois = "");
TReescrita ReescritaInsereAntesDaTag(std::string Tag, std::string Bloco);
TReescrita ReescritaRemoveTrecho(std::string De, std::string Ate);
// The text from the first De up to the first Ate after it, Ate kept; the
// text is kept when either is missing.
std::string RemoveTrechoAte(std::string_view Texto, std::string_view De, std::string_view Ate);
TReescrita ReescritaRemoveTrechoAte(std::string De, std::string Ate);
TReescrita ReescritaSubstitui(std::string De, std::string Para);

}  // namespace NFSe
