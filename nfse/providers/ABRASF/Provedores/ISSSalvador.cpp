// ISSSalvador: ABRASF 1.00 with the message in a CDATA section of
// "tem:{Arg}" under "tem:{Op}", one interface per service in the action;
// no cancellation; whole amounts without decimals and the RPS Id "rps" +
// digits; the receipt date of the batch answer day first.
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The namespace of the service and base of its actions, a provider setting.
constexpr const char* ServicoISSSalvador = "ServicoISSSalvador";

// Carries what can be stated as data; the refusal of cancellations and the reading of the batch
// answer need code and are in the subclass below.
const TPerfilProvedor PerfilISSSalvador = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  TVEZuNFSeXServicosDispobilizados S;
  // Neither EnviarUnitario nor CancelarNfse is switched on, and Op.Linhas accordingly has five
  // rows, one for each service set here.
  S.EnviarLoteAssincrono = S.ConsultarSituacao = S.ConsultarLote = true;
  S.ConsultarRps = S.ConsultarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Escritor = {{"FormatoItemListaServico", 1},
                {"DivAliq100", true},
                {"NrOcorrValorDeducoes", 1},
                {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},
                {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIssRetido1", 1},
                {"NrOcorrOutrasRetencoes", 1},
                {"NrOcorrDescontoIncondicionado", 1},
                {"NrOcorrDescontoCondicionado", 1},
                {"SuprimirDecimais", true}};
  // The Id is the fixed text followed by the digits of the RPS, so digits 15 give "rps15".
  P.Identificadores.Rps = TModeloId{"rps", {{TParteId::piDigitosRps}}};
  P.Uris = {{ServicoISSSalvador, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  // The prefix is declared on the envelope, so "tem" can be used by anything inside it. The data
  // elements write it out literally ("tem:loteXML", "tem:consultaxml"), so changing it here means
  // changing it there.
  Op.Forma.Envoltorios = {{"{Op}", "tem", ServicoISSSalvador, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"tem:loteXML", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaPapel, ServicoISSSalvador};
  // The result element follows the operation's name: for EnviarLoteRPS the answer is sought in
  // "EnviarLoteRPSResult" and, inside that, under "EnviarLoteRpsResposta".
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  // The fourth value is the part of the action that follows the service's base address; it must
  // name the interface, which differs per service. The optional fifth value replaces the data
  // element: the two note queries send "tem:consultaxml", while the first three rows keep
  // "tem:loteXML".
  Op.Linhas = {
      {O::opRecepcionar, "EnviarLoteRPS", "EnviarLoteRpsResposta", "IEnvioLoteRPS/EnviarLoteRPS"},
      {O::opConsultarLote, "ConsultarLoteRPS", "ConsultarLoteRpsResposta",
       "IConsultaLoteRPS/ConsultarLoteRPS"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRPS", "ConsultarSituacaoLoteRpsResposta",
       "IConsultaSituacaoLoteRPS/ConsultarSituacaoLoteRPS"},
      {O::opConsultarNFSeRps, "ConsultarNfseRPS", "ConsultarNfseRpsResposta",
       "IConsultaNfseRPS/ConsultarNfseRPS", "tem:consultaxml"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta",
       "IConsultaNfse/ConsultarNfse", "tem:consultaxml"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml()};
  return P;
}();

// Used in place of the family class because two steps cannot be expressed in the profile:
// cancelling and reading the batch answer.
class TVEZuNFSeProviderISSSalvador : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  // Does not call the inherited step, so no cancellation message is built: the caller gets the
  // "not implemented" error in Resposta. The status is set to idle so that the component is not
  // left showing work in progress.
  void PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) override {
    AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
    Componente().AtribuiStatus(StatusOcioso);
  }

  // The list's messages, then the receipt date day first and the protocol.
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override {
    // Two callbacks share the work: the first collects the answer's messages into Resposta, the
    // second reads the data. Both capture by reference and write to the same Resposta.
    RespostaABRASF::TrataRetorno(
        Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
        [&](TElementoXml Raiz) {
          // Success means an empty error list, so the messages have to be read before this line;
          // an error recorded earlier in Resposta also makes it false. The date and protocol are
          // read either way.
          Resposta.Sucesso = Resposta.Erros.Count() == 0;
          // The format must be given because a day-first date can be misread without any failure:
          // 03/04/2024 is 3 April here, not 4 March.
          Resposta.Data = RespostaABRASF::Data(Raiz, "DataRecebimento", tcxDataBR);
          // Sending a batch is asynchronous in ABRASF: this number is what the later situation and
          // batch queries refer to.
          Resposta.Protocolo = RespostaABRASF::Texto(Raiz, "Protocolo");
        });
  }
};

}  // namespace

// Must name the subclass: with the family class the profile would still load, but cancellations
// would no longer be refused here and the receipt date would be read the family's way.
void RegistraISSSalvador(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSSalvador,
                    FabricaDe<TVEZuNFSeProviderISSSalvador>(&PerfilISSSalvador));
}

}  // namespace NFSe
