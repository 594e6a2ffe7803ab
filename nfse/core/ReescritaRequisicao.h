#pragma once
// The text operations a profile applies to a request before or after its
// validation, on the serialized text, on the services each one lists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "nfse/core/BlocoCredenciais.h"
#include "nfse/tables/VEZuNFSeXConversao.h"

namespace NFSe {

// A rewrite that carries a credential block is given the block as built
// for the request (every value escaped once).
using TAplicaComBloco = std::function<std::string(std::string_view Texto, std::string_view Bloco)>;

struct TReescrita {
  std::function<std::string(std::string_view)> Aplica;
  std::vector<TOperacaoNFSe> Servicos;  // none: every service
  bool AntesDaValidacao = false;
  // In place of Aplica, for a rewrite carrying Credenciais.
  TAplicaComBloco AplicaComBloco;
  TBlocoCredenciais Credenciais;
  // The block's required elements checked on every service, not only on
  // those the rewrite applies to.
  bool ExigeEmTodos = false;
};
using TReescritas = std::vector<TReescrita>;

// Builds a rewrite's block for the request made now.
using TMontaBloco = std::function<std::string(const TBlocoCredenciais&)>;

// Whether the rewrite applies to the service at that moment.
bool ReescritaDoServico(const TReescrita& Reescrita, TOperacaoNFSe Servico,
                        bool AntesDaValidacao);
// The request through the rewrites of the service and moment, in order;
// the blocks of those carrying credentials built by MontaBloco.
std::string AplicaReescritas(const TReescritas& Reescritas, TOperacaoNFSe Servico,
                             bool AntesDaValidacao, std::string Texto,
                             const TMontaBloco& MontaBloco = {});
// A rewrite carrying the block, on the services listed.
TReescrita ReescritaComCredenciais(TBlocoCredenciais Bloco, std::vector<TOperacaoNFSe> Servicos,
                                   bool AntesDaValidacao, TAplicaComBloco Aplica);

// ' xmlns="' + Uri + '"' removed: the first one, or with Todas every one.
std::string RemoveNamespacePadrao(std::string_view Texto, std::string_view Uri, bool Todas);
// The content of the root element, its own tags left out; a text without a
// root is kept.
std::string ConteudoDaRaiz(std::string_view Texto);
// The content of the first element Nome whose only attribute is the default
// namespace Uri, exactly as the writer writes it, up to its closing tag;
// empty when either tag is missing.
std::string ConteudoDoElemento(std::string_view Texto, std::string_view Nome, std::string_view Uri);
// The element Nome declaring the default namespace Uri around Conteudo, as
// it stands.
std::string ElementoComNamespace(std::string_view Nome, std::string_view Uri,
                                 std::string_view Conteudo);
// The root element replaced by Nome (with its prefix) carrying Declaracoes
// as they stand, around Antes, the old root's content and Depois. The text
// before the root (a declaration) is kept; a text without a root is kept.
std::string TrocaRaiz(std::string_view Texto, std::string_view Nome, std::string_view Declaracoes,
                      std::string_view Antes, std::string_view Depois);
// The root's start tag given the default namespace Uri, when it declares
// none; the text is kept without a root.
std::string DeclaraNamespacePadrao(std::string_view Texto, std::string_view Uri);
// Every opening tag of the whole name Nome given the default namespace Uri
// right after its name.
std::string DeclaraNamespacePadraoNoElemento(std::string_view Texto, std::string_view Nome, std::string_view Uri);
// Bloco put before the first opening tag Tag (its whole name) or, with Tag
// empty, before the root's closing tag; the text is kept when there is none.
std::string InsereAntesDaTag(std::string_view Texto, std::string_view Tag, std::string_view Bloco);
// Every opening and closing tag of the whole name De given the name Para.
std::string RenomeiaElemento(std::string_view Texto, std::string_view De, std::string_view Para);
// The element De around Filho given the name Para: each opening tag De
// right before an opening tag of Filho, and each closing tag De right after
// Filho's closing tag; the other tags De kept.
std::string RenomeiaEnvoltorio(std::string_view Texto, std::string_view De, std::string_view Para,
                               std::string_view Filho);
// Bloco put before the first Marca; the text is kept when there is none.
std::string InsereAntes(std::string_view Texto, std::string_view Marca, std::string_view Bloco);
// The text from the first De up to the end of the first Ate after it,
// removed; kept when either is missing.
std::string RemoveTrecho(std::string_view Texto, std::string_view De, std::string_view Ate);

TReescrita ReescritaRemoveNamespacePadrao(std::string Uri, bool Todas);
TReescrita ReescritaTrocaRaiz(std::string Nome, std::string Declaracoes, std::string Antes = "",
                              std::string Depois = "");
TReescrita ReescritaInsereAntesDaTag(std::string Tag, std::string Bloco);
TReescrita ReescritaDeclaraNamespacePadrao(std::string Uri);
TReescrita ReescritaRemoveTrecho(std::string De, std::string Ate);
// The text from the first De up to the first Ate after it, Ate kept; the
// text is kept when either is missing.
std::string RemoveTrechoAte(std::string_view Texto, std::string_view De, std::string_view Ate);
TReescrita ReescritaRemoveTrechoAte(std::string De, std::string Ate);
TReescrita ReescritaSubstitui(std::string De, std::string Para);

}  // namespace NFSe
