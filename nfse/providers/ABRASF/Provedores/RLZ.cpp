// RLZ: its own "nota" layout on 1.00, one note per request in "params" of
// the two operations of its service, the access key in the note and in the
// month's query; ABRASF 2.03 in the ABRASF web-service requests without a
// SOAP header.
#include <exception>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeProviderProprio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/Provedores/RLZLayout.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

// The ve203 registration hands this object's address to the stock ABRASF v2 provider class, so
// what sets RLZ apart on 2.03 has to be said here, as data.
const TPerfilProvedor PerfilRLZ203 = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Versoes = {"2.03", "2.03"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  // Entities are decoded before the declaration is removed, because a declaration inside escaped
  // XML is recognisable as one only after decoding.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(false)};
  return P;
}();

// Drives TVEZuNFSeProviderRLZ. The settings depend on one another: the services declared
// available, the rows in Linhas and the message rule must agree with what the class below
// overrides.
const TPerfilProvedor PerfilRLZ = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "";
  // The note writer copies this separator into its own options before it writes any field.
  P.Geral.QuebradeLinha = "|";
  P.Geral.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  P.Geral.DetalharServico = true;
  TVEZuNFSeXAutenticacao Au;
  Au.RequerChaveAcesso = true;
  P.Geral.Autenticacao = Au;
  TVEZuNFSeXServicosDispobilizados S;
  // These two flags match the two rows of Op.Linhas. Offering another service also takes a row
  // there and the methods that prepare its request and treat its answer.
  S.EnviarUnitario = S.ConsultarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Schemas.Validar = false;
  P.Uris = {{"Issqn", TFonteUri::fuConstante, "urn:server.issqn"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "urn", "Issqn", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"params", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "Issqn", "#"};
  Op.Caminho = {"return"};
  Op.Linhas = {{O::opGerarNFSe, "gravaNotaXML"}, {O::opConsultarNFSe, "listarNotasXML"}};
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(false)};
  // The service reports messages inside the same "nota" elements that carry a note's data, hence
  // the item name. Code "1" is declared as success: both answer handlers derive Sucesso from the
  // number of errors this reading leaves, so the rule decides whether an answer counts as
  // accepted.
  TRegraMensagens M;
  M.Item = {"nota", ""};
  M.Codigo = {"codigo", ""};
  M.Descricao = {"mensagem", ""};
  M.MensagemVazia = true;
  M.CodigoSucesso = "1";
  // Both answer handlers dereference this rule without testing it, so the profile must keep it
  // set.
  P.LeituraMensagens = M;
  return P;
}();

// Ties the RLZ layout to the provider flow. Emission sends the written note unchanged and treats
// the answer as a single note; the period query builds its own "notas" message and walks a list.
// Both handlers end by loading each numbered note's XML and saving it to a file.
class TVEZuNFSeProviderRLZ : public TVEZuNFSeProviderProprio {
public:
  using TVEZuNFSeProviderProprio::TVEZuNFSeProviderProprio;

protected:
  // The provider passes itself along, since the writer takes the line break from its configuration
  // and the reader uses its yes/no decoding.
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeW_RLZ>(NFSe, this);
  }
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeR_RLZ>(NFSe, this);
  }
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override {
    return CriaServicoWebDoPerfil(Servico);
  }
  // The notes go as written, without an envelope element.
  std::string TrocaRaizRps(const std::string& Xml) override { return Xml; }
  // The message is the note text itself; with TrocaRaizRps returning its input, nothing is wrapped
  // around it on the way.
  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override {
    Resposta.XmlEnvio = Params.Xml;
  }

  // Reads the messages first and the note's fields afterwards, so that an answer with errors still
  // fills whatever fields it brings. Success needs both an error count of zero and a note number.
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override {
    if (Resposta.XmlRetorno.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      Resposta.Sucesso = false;
      return;
    }
    try {
      const TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
      const TElementoXml Raiz = Doc.Raiz();
      LeMensagensPorRegra(*Perfil()->LeituraMensagens, Raiz, Resposta);
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      TElementoXml Nota = Raiz.FilhoLocal("nota");
      // The note may be a child of the root or the root itself; falling back to the root lets the
      // same field reads serve both shapes.
      if (!Nota) Nota = Raiz;
      Resposta.NumeroNota = TextoDoFilho(Nota, "numero");
      Resposta.Protocolo = TextoDoFilho(Nota, "guia");
      Resposta.CodigoVerificacao = TextoDoFilho(Nota, "codigoverificacao");
      Resposta.Link = TextoDoFilho(Nota, "url");
      // An ampersand entity still present as text after parsing would spoil the address, so
      // "a=1&amp;b=2" becomes "a=1&b=2".
      TrocaTodos(Resposta.Link, "&amp;", "&");
      Resposta.Situacao = TextoDoFilho(Nota, "situacao");
      // Without a number there is no note to load, so the method stops here even when the service
      // reported no error.
      if (Resposta.NumeroNota.empty()) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        Resposta.Sucesso = false;
        return;
      }
      TNotaFiscal* Existente = Componente().NotasFiscais().BuscaPorNumeroNFSe(Resposta.NumeroNota);
      // XmlExterno keeps the "nota" element as the root of the text. TNFSeR_RLZ::LeXml relies on
      // that, as it looks for the fields directly under the root.
      SalvaArquivoNFSe(CarregaNotaXml(Existente, Nota.XmlExterno()));
    } catch (const std::exception& E) {
      // Any exception from parsing, loading or saving ends up here, and it overrides a Sucesso
      // already set to true above.
      AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
      Resposta.Sucesso = false;
    }
  }

  // The notes of the month of DataInicial.
  void PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override {
    const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
    // Zero stands for a date not given; the method then adds an error and leaves XmlEnvio unbuilt.
    if (Info.DataInicial == 0) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
      return;
    }
    // Only year and month reach the request, and the month has no leading zero: 15 March 2024 is
    // sent as ano 2024 and mes 3, which asks for the whole of March.
    const TDataDecomposta Data = DecodeDate(Info.DataInicial);
    const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
    Resposta.XmlEnvio = TMensagemXml()
                            .Abre("", "notas")
                            .Campo("", "ano", std::to_string(Data.Ano))
                            .Campo("", "mes", std::to_string(Data.Mes))
                            .Campo("", "cpfcnpj", CaracteresCpfCnpj(E.CNPJ))
                            .Campo("", "inscricao", SomenteDigitos(E.InscMun))
                            .Campo("", "chave", E.WSChaveAcesso)
                            .Fecha("", "notas")
                            .Xml();
  }

  // Unlike the emission answer, the notes are expected in a "notas" child of the root. When that
  // child is missing no messages are read and the list of notes stays empty.
  void TrataRetornoConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) override {
    if (Resposta.XmlRetorno.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      Resposta.Sucesso = false;
      return;
    }
    try {
      const TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
      const TElementoXml Lista = Doc.Raiz().FilhoLocal("notas");
      if (Lista) LeMensagensPorRegra(*Perfil()->LeituraMensagens, Lista, Resposta);
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      const std::vector<TElementoXml> Notas =
          Lista ? Lista.Filhos("nota") : std::vector<TElementoXml>();
      if (Notas.empty()) {
        // The "no note found" error is added only if no other error exists, so a refusal explained
        // by the service is not buried under a generic message.
        if (Resposta.Sucesso) {
          AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
          Resposta.Sucesso = false;
        }
        return;
      }
      for (const TElementoXml& Nota : Notas) {
        const std::string Numero = TextoDoFilho(Nota, "numero");
        // An entry can hold just a code and a message; having no number, it is passed over and the
        // loop goes on with the next one.
        if (Numero.empty()) continue;
        TNotaFiscal* Existente = Componente().NotasFiscais().BuscaPorNumeroRps(Numero);
        SalvaArquivoNFSe(CarregaNotaXml(Existente, Nota.XmlExterno()));
      }
    } catch (const std::exception& E) {
      AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
      // Notes saved before the exception stay saved, although the query as a whole is reported as
      // failed.
      Resposta.Sucesso = false;
    }
  }
};

}  // namespace

void RegistraRLZ(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proRLZ, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderRLZ>(&PerfilRLZ));
  Registro.Registra(TnfseProvedor::proRLZ, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilRLZ203));
}

}  // namespace NFSe
