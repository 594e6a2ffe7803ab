// Abaco: ABRASF 1 published as "V2010" (1.00), the same without message
// namespaces (1.01) and ABRASF 2.04, every operation ".Execute" with the
// header and message escaped, the action the Abaco namespace followed by
// its suffix.
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// Role name shared by the Uris entries, the wrapper, the action and the 1.00 message namespace.
// The 1.01 header spells it again inside "{Uri:Abaco}", so a rename has to reach that text too.
constexpr const char* Abaco = "Abaco";

// Builds what the three versions have in common; only the rows differ. The "e:" written into the
// header and data names has to match the wrapper's prefix "e", which is declared on the envelope.
TOperacoesPerfil OperacoesAbaco(std::vector<TLinhaOperacao> Linhas) {
  TOperacoesPerfil Op;
  Op.Forma.Envoltorios = {{"{Op}", "e", Abaco, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"e:Nfsecabecmsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"e:Nfsedadosmsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, Abaco};
  // "{Resposta}" stands for the third column of the row in use: a query by RPS is read from
  // "Outputxml" and then "ConsultarNfseRpsResposta", although its operation is
  // "ConsultarNfsePorRps.Execute".
  Op.Caminho = {"Outputxml", "{Resposta}"};
  Op.Linhas = std::move(Linhas);
  return Op;
}

const TPerfilProvedor PerfilAbaco = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  P.Mensagens.PapelNameSpace = Abaco;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  // Only the batch is listed for signing; neither the single RPS nor the cancellation is.
  P.Assinatura.Assina = {&A::LoteRps};
  P.Assinatura.UsarIdentificador = false;
  P.Versoes = {"V2010", "201001"};
  P.Schemas.Todos = "nfse_v2010.xsd";
  P.Schemas.DaInstalacao = true;
  P.Escritor = {{"FormatoItemListaServico", 2},
                {"DivAliq100", true},
                {"NrOcorrCodigoPaisTomador", -1}};
  // Batch 15 gets the identifier "L15"; RPS 123 of series A gets "123A", the number before the
  // series and no leading text.
  P.Identificadores.Lote = TModeloId{"L", {{TParteId::piDigitosNumero}}};
  P.Identificadores.Rps = TModeloId{"", {{TParteId::piDigitosRps}, {TParteId::piSerieRps}}};
  P.Uris = {{Abaco, TFonteUri::fuSecao}};
  // Columns are service, operation, answer element and action suffix. The suffix is not the
  // operation copied: it is in capitals with an extra "A" in front, so "CancelarNfse.Execute" goes
  // with "action/ACANCELARNFSE.Execute".
  P.Operacoes = OperacoesAbaco({
      {O::opRecepcionar, "RecepcionarLoteRPS.Execute", "EnviarLoteRpsResposta",
       "action/ARECEPCIONARLOTERPS.Execute"},
      {O::opConsultarLote, "ConsultarLoteRps.Execute", "ConsultarLoteRpsResposta",
       "action/ACONSULTARLOTERPS.Execute"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps.Execute",
       "ConsultarSituacaoLoteRpsResposta", "action/ACONSULTARSITUACAOLOTERPS.Execute"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps.Execute", "ConsultarNfseRpsResposta",
       "action/ACONSULTARNFSEPORRPS.Execute"},
      {O::opConsultarNFSe, "ConsultarNfse.Execute", "ConsultarNfseResposta",
       "action/ACONSULTARNFSE.Execute"},
      {O::opCancelarNFSe, "CancelarNfse.Execute", "CancelarNfseResposta",
       "action/ACANCELARNFSE.Execute"},
  });
  // Decoding comes first because escaped tags are still plain text, and the spaces between them
  // can only be found once they are real tags.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveEspacosEntreTags()};
  return P;
}();

// 1.00 without message namespaces; the header keeps the Abaco one.
const TPerfilProvedor PerfilAbaco101 = [] {
  // The copy relies on PerfilAbaco being defined earlier in the same source file, as such objects
  // are initialised in order of definition. Placed above it, this would copy a profile not yet
  // filled.
  TPerfilProvedor P = PerfilAbaco;
  P.Mensagens.PapelNameSpace.clear();
  P.Mensagens.NameSpace = "";
  // The ABRASF header follows the message namespace, which was just emptied, so the header is
  // given as a fixed text instead. The URI is a provider setting and is not known while the
  // profile is built, hence the placeholder.
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho =
      CabecalhoVersaoXml("", "", "201001", "V2010", "xmlns", "{Uri:Abaco}");
  return P;
}();

const TPerfilProvedor PerfilAbaco204 = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  // Each service switched on here has its row in the table below, and the synchronous and single
  // sendings have neither flag nor row. Change flag and row together.
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.ConsultarServicoPrestado = S.ConsultarServicoTomado = true;
  S.CancelarNfse = S.SubstituirNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::CancelarNFSe};
  P.Versoes = {"2.04", "201001"};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"NrOcorrCodigoPaisTomador", -1},
                {"TagTomador", std::string("TomadorServico")}};
  P.Uris = {{Abaco, TFonteUri::fuSecao}};
  // These operations carry the prefix "A24_", and the action puts its extra "A" before that,
  // giving "AA24_". The answer elements have no such prefix.
  P.Operacoes = OperacoesAbaco({
      {O::opRecepcionar, "A24_RecepcionarLoteRPS.Execute", "EnviarLoteRpsResposta",
       "action/AA24_RECEPCIONARLOTERPS.Execute"},
      {O::opConsultarLote, "A24_ConsultarLoteRps.Execute", "ConsultarLoteRpsResposta",
       "action/AA24_CONSULTARLOTERPS.Execute"},
      {O::opConsultarNFSePorFaixa, "A24_ConsultarNfsePorFaixa.Execute",
       "ConsultarNfsePorFaixaResposta", "action/AA24_CONSULTARNFSEPORFAIXA.Execute"},
      {O::opConsultarNFSeRps, "A24_ConsultarNfsePorRps.Execute", "ConsultarNfseRpsResposta",
       "action/AA24_CONSULTARNFSEPORRPS.Execute"},
      {O::opConsultarNFSeServicoPrestado, "A24_ConsultarNfseServicoPrestado.Execute",
       "ConsultarNfseServicoPrestadoResposta", "action/AA24_CONSULTARNFSESERVICOPRESTADO.Execute"},
      {O::opConsultarNFSeServicoTomado, "A24_ConsultarNfseServicoTomado.Execute",
       "ConsultarNfseServicoTomadoResposta", "action/AA24_CONSULTARNFSESERVICOTOMADO.Execute"},
      {O::opCancelarNFSe, "A24_CancelarNfse.Execute", "CancelarNfseResposta",
       "action/AA24_CANCELARNFSE.Execute"},
      {O::opSubstituirNFSe, "A24_SubstituirNfse.Execute", "SubstituirNfseResposta",
       "action/AA24_SUBSTITUIRNFSE.Execute"},
  });
  // Line breaks go first, then the entities are decoded, and only then are there real tags whose
  // separating spaces can be removed.
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveEspacosEntreTags()};
  return P;
}();

}  // namespace

// The three registrations share one provider and are told apart by version. Both 1.x profiles run
// on the ABRASF 1 class and 2.04 on the ABRASF 2 class, with no subclass, so what sets Abaco apart
// is in the profiles alone.
void RegistraAbaco(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proAbaco, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilAbaco));
  Registro.Registra(TnfseProvedor::proAbaco, {TVersaoNFSe::ve101},
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilAbaco101));
  Registro.Registra(TnfseProvedor::proAbaco, {TVersaoNFSe::ve204},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilAbaco204));
}

}  // namespace NFSe
