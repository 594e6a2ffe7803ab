// Etherium: two services. 2.03 sends unprefixed operations in its own
// default namespace, offers no queries of services rendered or taken, reads
// the answers' dates month first and renames its synchronous answer; 2.04
// acts on the municipality's namespace of the environment, the escaped
// message in "xml".
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

const TPerfilProvedor PerfilEtherium203 = [] {
  TPerfilProvedor P;
  TVEZuNFSeXServicosDispobilizados S;
  // The eight services switched on here are the same eight that have a row in Op.Linhas below;
  // enabling another one also needs its row there.
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.CancelarNfse = S.SubstituirNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Versoes.VersaoDados = P.Versoes.VersaoAtrib = "2.03";
  P.Datas.FormatoDataRecebimento = P.Datas.FormatoDataEmissao = P.Datas.FormatoDataHora =
      TFormatoData(TipoCampoXml::DataMesPrimeiro);
  // Pointers to the members of TConfigAssinar that this version signs. It lists RpsSubstituirNFSe,
  // where the 2.04 profile lists SubstituirNFSe.
  P.Assinatura.Assina = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps,
                         &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                         &TConfigAssinar::RpsSubstituirNFSe};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  // The placeholder quotes the "Etherium" entry of P.Uris, so both must keep the same spelling.
  P.Mensagens.TextoCabecalho =
      CabecalhoVersaoXml("", "", "2.03", "2.03", "xmlns", "{Uri:Etherium}");
  P.Escritor = {{"FormatoItemListaServico", 0},
                {"FormatoAliq", static_cast<int32_t>(tcxDecimal2)}};
  P.Uris = {{"Etherium", TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "", "Etherium", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "Etherium", ""};
  // The placeholders are filled from the operation's row: for opGerarNFSe the path is
  // "GerarNfseResult", then "GerarNfseResposta".
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  // The synchronous row expects an answer element named like its operation, because the last step
  // of AjusteRetorno renames "EnviarLoteRpsResposta" to that; the two must change together.
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "RecepcionarLoteRpsSincrono"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixa"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  // The synchronous answer comes as "EnviarLoteRpsResposta" in its result.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoSubstituiSeContem("RecepcionarLoteRpsSincronoResult",
                                            "EnviarLoteRpsResposta",
                                            "RecepcionarLoteRpsSincrono")};
  return P;
}();

const TPerfilProvedor PerfilEtherium204 = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Versoes.VersaoDados = P.Versoes.VersaoAtrib = "2.04";
  P.Assinatura.Assina = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps,
                         &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                         &TConfigAssinar::SubstituirNFSe};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrInformacoesComplementares", 0},
                {"NrOcorrCep", 1},
                {"NrOcorrAliquota", 1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"TagTomador", std::string("TomadorServico")}};
  P.Uris = {{"NameSpace", TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ws", "NameSpace", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpEscapado};
  // The operation name follows the namespace after "#", so the range query's action ends in
  // "#ConsultarNfseFaixa".
  Op.Acao = {TOrigemAcao::oaPapel, "NameSpace", "#"};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  // The rows are this profile's own list and the loop takes them by reference, so the new name
  // stays in the table. Only the operation name changes; the answer element remains the one given
  // by LinhasABRASFv2.
  for (TLinhaOperacao& Linha : Op.Linhas)
    if (Linha.Servico == O::opConsultarNFSePorFaixa) Linha.Op = "ConsultarNfseFaixa";
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

// The version set given with each table decides which one serves a configuration. The profiles are
// passed by address, and as namespace-scope constants they last until the program ends.
void RegistraEtherium(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proEtherium, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilEtherium203));
  Registro.Registra(TnfseProvedor::proEtherium, {TVersaoNFSe::ve204},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilEtherium204));
}

}  // namespace NFSe
