// FISSLex: ABRASF 1.00 with one "Execute" operation per service under
// "FISS-LEX"; the batch and the cancellation escaped, the queries as the
// children of their message; the answers wrapped in lower-case elements,
// the batch, by-RPS and NFS-e queries read here.
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using RespostaABRASF::Data;
using RespostaABRASF::Texto;

// Describes the requests of this service in a profile table and reads three of its answers in a
// derived class. On the way out, four queries lose their root element and travel as its content,
// while the batch and the cancellation go whole as escaped text. On the way back, each override
// hands RespostaABRASF::TrataRetorno two callbacks: one collects the messages, the other unwraps
// the notes. The second judges success by the errors the first has gathered, so it depends on that
// order. Notes found this way end up in the component's NotasFiscais collection.
constexpr const char* FissLex = "FissLex";

// The query sent as its root's content, the root declaring the ABRASF 1
// default namespace only; empty when the root is written otherwise.
TReescrita ConteudoDaRaiz(const std::string& Raiz, O Servico) {
  // The capture is by value because the function outlives this call; a reference to Raiz would be
  // left dangling. The list after it confines the rewrite to the one operation.
  return {[=](std::string_view Texto) { return ConteudoDoElemento(Texto, Raiz, Uris::Abrasf1); },
          {Servico}};
}

const TPerfilProvedor PerfilFISSLex = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  // Only the batch is listed for signing; the cancellation and the queries are not.
  P.Assinatura.Assina = {&A::LoteRps};
  P.Escritor = {{"NrOcorrOutrasInformacoes", 0}};
  P.Uris = {{FissLex, TFonteUri::fuConstante, "FISS-LEX"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "fiss", FissLex, TLocalNamespace::lnNoEnvelope}};
  // The action column of each row completes this text, as in
  // "FISS-LEXaction/AWS_CANCELARNFSE.Execute".
  Op.Acao = {TOrigemAcao::oaLiteral, "FISS-LEXaction/"};
  // Builds one row with the message element prefixed, so "Cancelarnfseenvio" becomes
  // "fiss:Cancelarnfseenvio". The answer name stays empty because each row brings its own path
  // instead.
  const auto Linha = [](O Servico, const char* W, const char* Acao, const char* E,
                        TConteudoParte Conteudo, std::vector<std::string> Caminho) {
    TLinhaOperacao L{Servico, W, "", Acao, std::string("fiss:") + E, Conteudo};
    L.Caminho = std::move(Caminho);
    return L;
  };
  const TConteudoParte Escapado = TConteudoParte::cpEscapado, Xml = TConteudoParte::cpFilhoXml;
  // The three rows with an empty path are the queries read by the overrides below, which look for
  // the lower-case wrapper from the root themselves. A path here that stepped into the wrapper
  // would make those lookups miss it.
  Op.Linhas = {
      Linha(O::opRecepcionar, "WS_RecepcionarLoteRps.Execute", "AWS_RECEPCIONARLOTERPS.Execute",
            "Enviarloterpsenvio", Escapado, {"Enviarloterpsresposta", "EnviarLoteRpsResposta"}),
      Linha(O::opConsultarLote, "WS_ConsultaLoteRps.Execute", "AWS_CONSULTALOTERPS.Execute",
            "Consultarloterpsenvio", Xml, {}),
      Linha(O::opConsultarSituacao, "WS_ConsultarSituacaoLoteRps.Execute",
            "AWS_CONSULTARSITUACAOLOTERPS.Execute", "Consultarsituacaoloterpsenvio", Xml,
            {"Consultarsituacaoloterpsresposta"}),
      Linha(O::opConsultarNFSeRps, "WS_ConsultaNfsePorRps.Execute",
            "AWS_CONSULTANFSEPORRPS.Execute", "Consultarnfserpsenvio", Xml, {}),
      Linha(O::opConsultarNFSe, "WS_ConsultaNfse.Execute", "AWS_CONSULTANFSE.Execute",
            "Consultarnfseenvio", Xml, {}),
      Linha(O::opCancelarNFSe, "WS_CancelarNfse.Execute", "AWS_CANCELARNFSE.Execute",
            "Cancelarnfseenvio", Escapado, {"Cancelarnfseresposta", "CancelarNfseResposta"}),
  };
  // Decoding comes first: it turns an escaped answer into real tags, and only then can the blanks
  // between them be removed.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveEspacosEntreTags()};
  // The same four operations are marked cpFilhoXml in the rows above. Each root name must match
  // the message that is generated for its operation.
  P.Reescritas = {ConteudoDaRaiz("ConsultarSituacaoLoteRpsEnvio", O::opConsultarSituacao),
                  ConteudoDaRaiz("ConsultarLoteRpsEnvio", O::opConsultarLote),
                  ConteudoDaRaiz("ConsultarNfseRpsEnvio", O::opConsultarNFSeRps),
                  ConteudoDaRaiz("ConsultarNfseEnvio", O::opConsultarNFSe)};
  return P;
}();

// The child the answer wraps its content in; its absence fails the reading.
TElementoXml Envoltorio(TElementoXml Raiz, const char* Nome) {
  const TElementoXml No = Raiz.FilhoLocal(Nome);
  // A missing wrapper raises an exception, whereas a missing or empty list inside it is recorded
  // by the callers as an error message.
  if (!No) throw EVEZuNFSeException(std::string("Elemento ") + Nome + " não encontrado.");
  return No;
}

// The notes of the wrapper's "ListaNfse": "CompNfse", else "ComplNfse".
std::vector<TElementoXml> NotasDaLista(TElementoXml Lista) {
  // The second spelling is tried only when the first finds nothing, so a list holding both would
  // yield just its "CompNfse" items.
  std::vector<TElementoXml> Itens = Lista.Filhos("CompNfse");
  if (Itens.empty()) Itens = Lista.Filhos("ComplNfse");
  return Itens;
}

// Replaces the reading of three answers; the rest of the exchange stays with the ABRASF 1 class
// and the profile.
class TVEZuNFSeProviderFISSLex : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  // Situacao moves in steps: the first callback sets "3", the second replaces it with the answer's
  // "SituacaoLoteRps", and each note loaded sets it to "4". An answer that brings a note therefore
  // ends with "4" whatever status it stated.
  void TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) override {
    RespostaABRASF::TrataRetorno(
        Resposta,
        [&](TElementoXml Raiz) {
          Resposta.Situacao = "3";
          LeMensagensRetorno(Raiz, Resposta);
        },
        [&](TElementoXml Raiz) {
          Resposta.Sucesso = Resposta.Erros.Count() == 0;
          Resposta.Situacao = Texto(Raiz, "SituacaoLoteRps");
          const TElementoXml Lista =
              Envoltorio(Raiz, "Consultarloterpsresposta").FilhoLocal("ListaNfse");
          // No list and a list without items are told apart by different messages, and both end
          // the reading.
          if (!Lista) {
            AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
            return;
          }
          const std::vector<TElementoXml> Itens = NotasDaLista(Lista);
          if (Itens.empty()) {
            AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
            return;
          }
          for (const TElementoXml& Item : Itens) {
            // An item may hold its notes in "tcCompNfse" children or be the note itself. With two
            // such children two notes are loaded; with none, the item is put in the list as the
            // only one.
            std::vector<TElementoXml> Notas = Item.Filhos("tcCompNfse");
            if (Notas.empty()) Notas.push_back(Item);
            for (const TElementoXml& Nota : Notas) {
              // The first note that cannot be loaded ends the whole reading, not just its item;
              // nothing here undoes the notes loaded before it.
              if (!CarregaNFSeRetornada(Nota.FilhoLocal("Nfse"), Nota, Resposta)) {
                AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
                return;
              }
              Resposta.Situacao = "4";
            }
          }
        });
  }

  // The wrapper is optional in this answer. The note is sought as "CompNfse" inside it, and then
  // as "ComplNfse" directly under the root, also when the wrapper is present but has no such
  // child.
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override {
    RespostaABRASF::TrataRetorno(
        Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
        [&](TElementoXml Raiz) {
          Resposta.Sucesso = Resposta.Erros.Count() == 0;
          TElementoXml Nota;
          if (const TElementoXml Env = Raiz.FilhoLocal("Consultarnfserpsresposta"))
            Nota = Env.FilhoLocal("CompNfse");
          if (!Nota) Nota = Raiz.FilhoLocal("ComplNfse");
          if (!Nota) {
            AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
            return;
          }
          TElementoXml Dados = Nota.FilhoLocal("tcCompNfse");
          if (!Dados) Dados = Nota;
          // Read before the check on "Nfse", so that cancellation data is picked up even from an
          // answer that carries no note body.
          LeConfirmacaoCancelamento(Dados, Resposta);
          const TElementoXml Nfse = Dados.FilhoLocal("Nfse");
          if (!Nfse) return;
          // Once "Nfse" is present its "InfNfse" is mandatory: without it Envoltorio throws before
          // any field of the response is filled from the note.
          const TElementoXml Inf = Envoltorio(Nfse, "InfNfse");
          Resposta.IdNota = Inf.Atributo("Id");
          Resposta.NumeroNota = Texto(Inf, "Numero");
          Resposta.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
          Resposta.Data = Data(Inf, "DataEmissao", tcxDataHora);
          // The number just read links the answer to a note already in the component. The XML
          // passed on is that of the outer element, so the levels around "Nfse" are kept.
          TNotaFiscal& Carregada = CarregaNotaXml(
              Componente().NotasFiscais().BuscaPorNumeroNFSe(Resposta.NumeroNota),
              Nota.XmlExterno());
          SalvaArquivoNFSe(Carregada);
        });
  }

  // Unlike the batch query, this one treats each item as a single note, taking its "tcCompNfse"
  // child or else the item itself.
  void TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override {
    RespostaABRASF::TrataRetorno(
        Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
        [&](TElementoXml Raiz) {
          Resposta.Sucesso = Resposta.Erros.Count() == 0;
          const TElementoXml Lista =
              Envoltorio(Raiz, "Consultarnfseresposta").FilhoLocal("ListaNfse");
          if (!Lista) {
            AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
            return;
          }
          const std::vector<TElementoXml> Itens = NotasDaLista(Lista);
          if (Itens.empty()) {
            AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
            return;
          }
          TNotasFiscais& Notas = Componente().NotasFiscais();
          for (const TElementoXml& Item : Itens) {
            TElementoXml Dados = Item.FilhoLocal("tcCompNfse");
            if (!Dados) Dados = Item;
            const TElementoXml Nfse = Dados.FilhoLocal("Nfse");
            if (!Nfse) {
              AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
              return;
            }
            // Envoltorio guarantees that the number is read from an existing "InfNfse"; the lookup
            // by that number then decides which note receives the XML.
            const std::string Numero = Texto(Envoltorio(Nfse, "InfNfse"), "Numero");
            TNotaFiscal& Carregada = CarregaNotaXml(Notas.BuscaPorNumeroNFSe(Numero),
                                                    Item.XmlExterno());
            // Saving happens inside the loop, so notes that precede a failing item have already
            // been written out when the reading stops.
            SalvaArquivoNFSe(Carregada);
          }
        });
  }
};

}  // namespace

// No version set is given here, unlike a provider that registers one profile per layout version.
void RegistraFISSLex(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proFISSLex,
                    FabricaDe<TVEZuNFSeProviderFISSLex>(&PerfilFISSLex));
}

}  // namespace NFSe
