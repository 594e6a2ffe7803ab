// Centi: ABRASF 2.02 one note at a time over the REST transport with the
// user and password, three services (GerarNfse, the query by RPS and the
// cancellation) whose action names the Centi contract, its own
// cancellation message, replies and ISS retention codes, and its reader.
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/Centi.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using RespostaABRASF::Data;
using RespostaABRASF::Texto;

// Built once, when the program's static objects are initialised, and then shared by address with
// the factory. The strings "Centi" and "CentiAcao" link the message namespace and the action to
// their rows in Uris, so a rename has to touch both ends.
const TPerfilProvedor PerfilCenti = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  P.Geral.ConsultaNFSe = false;
  P.Geral.CancPreencherCodVerificacao = true;
  // Only these three services are switched on, and they match the three rows of Op.Linhas below.
  // Offering another service needs both a flag here and a row there.
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarRps = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  // These are pointers to members of the signing configuration, so the profile names which
  // settings apply without holding their values.
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::RpsGerarNFSe, &A::CancelarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.PapelNameSpace = "Centi";
  P.Escritor = {{"FormatoEmissao", static_cast<int32_t>(tcxDataHora)},
                {"FormatoCompetencia", static_cast<int32_t>(tcxDataHora)},
                {"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"FormatoItemListaServico", 3},
                {"NrOcorrCodigoTributacaoMunicipio", 1},
                {"NrOcorrIssRetido", 0},
                {"NrOcorrValorIss", -1},
                {"NrOcorrDescontoCondicionado", -1},
                {"NrOcorrResponsavelRetencao", -1},
                {"NrOcorrExigibilidadeISS", -1},
                {"NrOcorrCodigoCnae", -1},
                {"NrOcorrCompetencia", -1},
                {"NrOcorrOptanteSimplesNacional", -1},
                {"NrOcorrIncentivoFiscal", -1}};
  // With this parameter the 3 given to FormatoItemListaServico above is replaced by 1.
  P.RegrasEscritor.PorParametro = {
      {"NaoFormatarItemServico", "", {"FormatoItemListaServico", 1}}};
  P.Uris = {{"Centi", TFonteUri::fuSecao, "", "/files/nfse.xsd"},
            {"CentiAcao", TFonteUri::fuSecao, "", "/IServiceNfse/"}};
  // Op is a reference into P, so everything assigned through it is part of the profile that gets
  // returned.
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twRest2;
  Op.ContentType = "application/json";
  Op.Acao = {TOrigemAcao::oaPapel, "CentiAcao", "", true, "", "Homologacao"};
  Op.Caminho = {"{Resposta}"};
  Op.Linhas = {{O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
               {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"},
               {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}};
  return P;
}();

// Adapts the ABRASF 2 provider to Centi's replies. The three reply handlers pass their work to Le,
// which runs the shared reply handling and has the last word on Sucesso, so a handler may set
// Sucesso early and still add errors afterwards.
class TVEZuNFSeProviderCenti202 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

  // Requests carry "1" or "2"; replies are read with "1", "0" and "2".
  std::string CodificaSituacaoTributaria(TnfseSituacaoTributaria Valor) override {
    switch (Valor) {
      case TnfseSituacaoTributaria::stRetencao: return "1";
      case TnfseSituacaoTributaria::stNormal: return "2";
      // The remaining values, stSubstituicao among them, have no request code and give an empty
      // string.
      default: return "";
    }
  }
  TnfseSituacaoTributaria DecodificaSituacaoTributaria(bool& Ok,
                                                       const std::string& Codigo) override {
    Ok = true;
    if (Codigo == "1") return TnfseSituacaoTributaria::stRetencao;
    if (Codigo == "0") return TnfseSituacaoTributaria::stNormal;
    if (Codigo == "2") return TnfseSituacaoTributaria::stSubstituicao;
    // An empty code is accepted as "not informed": Ok stays true with stNenhum. An unknown one
    // such as "9" also gives stNenhum, but with Ok false, so callers can tell the two apart only
    // through Ok.
    Ok = Codigo.empty();
    return TnfseSituacaoTributaria::stNenhum;
  }
  std::string DescreveSituacaoTributaria(TnfseSituacaoTributaria Valor) override {
    // The digits shown are those of the replies, hence "0" for stNormal although requests send
    // "2".
    switch (Valor) {
      case TnfseSituacaoTributaria::stRetencao: return "1 - Sim";
      case TnfseSituacaoTributaria::stNormal: return "0 - Não";
      case TnfseSituacaoTributaria::stSubstituicao: return "2 - Substituição";
      default: return "";
    }
  }

protected:
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeR_Centi202>(NFSe, this);
  }

  // Reads the receipt data first, then, for the modes that answer with notes at once, matches each
  // returned note to a loaded one, loads its XML and saves it.
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override {
    Le(Resposta, [&](TElementoXml Raiz) {
      Resposta.Data = Data(Raiz, "DataRecebimento", FormatoDataRecebimento);
      Resposta.Protocolo = Texto(Raiz, "Protocolo");
      const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
      // Other send modes have only a date and a protocol to read at this point, so they finish
      // here without looking for a note list.
      if (Modo != TModoEnvioNFSe::envLoteSincrono && Modo != TModoEnvioNFSe::envGerarNFSe) {
        Resposta.Sucesso = Resposta.Erros.Count() == 0;
        return;
      }
      const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse");
      if (!Lista) {
        AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
        return;
      }
      // Messages may also sit inside the list. They join those already taken from the root and
      // count in the final error check.
      LeMensagensRetorno(Lista, Resposta);
      const std::vector<TElementoXml> Comps = Lista.Filhos("CompNfse");
      if (Comps.empty()) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        return;
      }
      for (const TElementoXml& Comp : Comps) {
        const TElementoXml Nfse = Comp.FilhoLocal("Nfse");
        const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
        // An entry without "Nfse" or "InfNfse" is skipped without an error, and the loop goes on
        // with the next one.
        if (!Inf) continue;
        // The response holds one number and one code, so with several notes the values of the last
        // one remain.
        Resposta.NumeroNota = Texto(Inf, "Numero");
        Resposta.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
        // Centi puts the RPS number straight into "IdentificacaoRps" instead of a "Numero" child,
        // so the element's own text, trimmed, is the search key.
        TNotaFiscal* Nota =
            Componente().NotasFiscais().BuscaPorNumeroRps(Utf8::Apara(Texto(Inf, "IdentificacaoRps")));
        // The whole "CompNfse" element is handed over as the note's XML, not just the inner
        // "Nfse".
        SalvaArquivoNFSe(CarregaNotaXml(Nota, Comp.XmlExterno()));
      }
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
    });
  }

  // Handles a single note: it records a cancellation if there is one, copies the main fields to
  // the response, then finds or creates the way to the loaded note and saves its XML.
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override {
    Le(Resposta, [&](TElementoXml Raiz) {
      // Provisional value: errors added further down are taken into account by Le once this step
      // returns.
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse");
      if (!Lista) {
        AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
        return;
      }
      const TElementoXml Comp = Lista.FilhoLocal("CompNfse");
      if (!Comp) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        return;
      }
      if (const TElementoXml Canc = Comp.FilhoLocal("NfseCancelamento")) {
        TElementoXml Confirmacao = Canc.FilhoLocal("Confirmacao");
        // The confirmation group is accepted under either of two names.
        if (!Confirmacao) Confirmacao = Canc.FilhoLocal("ConfirmacaoCancelamento");
        TDateTime& DataHora = Resposta.Cancelamento().DataHora;
        DataHora = Data(Confirmacao, "DataHora", FormatoDataHora);
        // The note is described as cancelled only when a confirmation date was read; a date of 0
        // leaves the description empty.
        Resposta.DescSituacao = DataHora > 0 ? SituacaoNotaCancelada : "";
      }
      const TElementoXml Nfse = Comp.FilhoLocal("Nfse");
      if (!Nfse) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        return;
      }
      const TElementoXml Inf = Nfse.FilhoLocal("InfNfse");
      Resposta.NumeroNota = Texto(Inf, "Numero");
      Resposta.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
      Resposta.Data = Data(Inf, "DataEmissao", FormatoDataEmissao);
      TNotasFiscais& Notas = Componente().NotasFiscais();
      TNotaFiscal* Nota = Notas.BuscaPorNumeroNFSe(Resposta.NumeroNota);
      // The note number is tried first. A note still known only by its RPS has no such number to
      // match, so the RPS number is the second key.
      if (!Nota) Nota = Notas.BuscaPorNumeroRps(Utf8::Apara(Texto(Inf, "IdentificacaoRps")));
      SalvaArquivoNFSe(CarregaNotaXml(Nota, Comp.XmlExterno()));
    });
  }

  // Writes Centi's own cancellation message in one chain. Every Abre needs its Fecha in reverse
  // order, and the order of the calls is the order of the elements sent.
  void GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                               TNFSeParamsResponse& Params) override {
    const TInfCancelamento& Inf = Resposta.InfCancelamento();
    const TConfiguracoesNFSe& Conf = Componente().Configuracoes();
    const TEmitenteConfNFSe& Emitente = Conf.Geral().Emitente;
    TMensagemXml Xml;
    Xml.Abre("", "CancelarNfseEnvio", Params.NameSpace)
        .Abre("", "Pedido")
        .Abre("", "InfPedidoCancelamento")
        .Abre("", "IdentificacaoNfse")
        .Campo("", "Numero", Inf.NumeroNFSe)
        .Abre("", "CpfCnpj")
        .Pronto(MontaTagCnpjCpf(Emitente.CNPJ, ""))
        .Fecha("", "CpfCnpj")
        .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, ""))
        .Campo("", "CodigoMunicipio", std::to_string(Conf.Geral().CodigoMunicipio()))
        .Pronto(Params.CodigoVerificacao);
    // The reason is an optional element, left out altogether when none was given. It belongs
    // inside "IdentificacaoNfse", so it must be written before that group is closed.
    if (!Inf.MotivoCancelamento.empty())
      Xml.Campo("", "DescricaoCancelamento", Utf8::Apara(Inf.MotivoCancelamento));
    // The note key goes out as an "Id" element, not as an attribute, and is the last item of the
    // identification group.
    Resposta.XmlEnvio = Xml.Campo("", "Id", Inf.ChaveNFSe)
                            .Fecha("", "IdentificacaoNfse")
                            .Campo("", "CodigoCancelamento", Inf.CodigoCancelamento)
                            .Fecha("", "InfPedidoCancelamento")
                            .Fecha("", "Pedido")
                            .Fecha("", "CancelarNfseEnvio")
                            .Xml();
  }

  // A "Status" other than "3" leaves the cancellation unconfirmed.
  void TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override {
    // The reply has the shape of a query: the cancelled note comes back in a list, and its
    // "Status" tells whether the cancellation took effect.
    Le(Resposta, [&](TElementoXml Raiz) {
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse");
      if (!Lista) {
        AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
        return;
      }
      const TElementoXml Comp = Lista.FilhoLocal("CompNfse");
      if (!Comp) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        return;
      }
      const TElementoXml Nfse = Comp.FilhoLocal("Nfse");
      const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
      // The text is trimmed before comparing, so " 3 " also confirms. The error added here makes
      // Le turn Sucesso back to false.
      if (Inf && Utf8::Apara(Texto(Inf, "Status")) != "3")
        AdicionaErro(Resposta, TMensagemNFSe::msgSemConfirmacaoCancelamento);
    });
  }

private:
  // The reply: "X201" when empty, the root's messages, then Passo; any
  // failure "X999"; an error leaves Sucesso false.
  void Le(TNFSeWebserviceResponse& Resposta, const std::function<void(TElementoXml)>& Passo) {
    RespostaABRASF::TrataRetorno(
        Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); }, Passo);
    // Handlers set Sucesso before their later checks, so without this line a reply lacking
    // "ListaNfse" would end with both an error and Sucesso true.
    if (Resposta.Erros.Count() > 0) Resposta.Sucesso = false;
  }
};

}  // namespace

// The factory keeps the profile's address, which stays valid because PerfilCenti has static
// storage.
void RegistraCenti(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proCenti, FabricaDe<TVEZuNFSeProviderCenti202>(&PerfilCenti));
}

}  // namespace NFSe
