// DBSeller: the ABRASF messages as text in "xml" under the operation
// element of prefix "e", answered inside "return"; failures of its own in
// "ErroWebServiceResposta". The 1.x namespace is made from the service's
// address, the 2.04 one is the environment's. Contass is the 1.x profile
// under its own provider value.
#include "nfse/providers/ABRASF/Provedores/DBSeller.h"

#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

constexpr const char* DBSeller = "DBSeller";

// The ABRASF list when the answer has it, else its own error element.
TRegraMensagens MensagensDBSeller() {
  TRegraMensagens R;
  R.Listas = {"ListaMensagemRetorno"};
  R.Item = {"MensagemRetorno", "ErroWebServiceResposta"};
  R.Codigo = {"Codigo", "CodigoErro"};
  R.Descricao = {"Mensagem", "MensagemErro"};
  return R;
}

TOperacoesPerfil OperacoesDBSeller(TConteudoParte Conteudo, std::vector<TLinhaOperacao> Linhas) {
  TOperacoesPerfil Op;
  Op.Forma.Envoltorios = {{"{Op}", "e", DBSeller, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"xml", Conteudo};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = std::move(Linhas);
  return Op;
}

const TPerfilProvedor PerfilDBSeller = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "";
  P.Assinatura.Assina = {&A::LoteRps};
  P.Assinatura.UsarIdentificador = false;
  P.Escritor = {{"NrOcorrRegimeEspecialTributacao", -1}};
  P.Uris = {{DBSeller, TFonteUri::fuHostServico, "", "/webservice/index/producao",
             "/webservice/index/homologacao"}};
  P.Operacoes = OperacoesDBSeller(
      TConteudoParte::cpCData,
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemovePrefixosPadrao()};
  P.LeituraMensagens = MensagensDBSeller();
  return P;
}();

const TPerfilProvedor PerfilDBSeller204 = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "";
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Assinatura.Assina = {&A::LoteRps};
  P.Versoes = {"2.04", "2.04", ""};
  P.Mensagens.NameSpace = Uris::Abrasf1;
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Escritor = {{"TagTomador", std::string("TomadorServico")},
                {"NrOcorrCodigoPaisServico", -1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"NrOcorrValorDeducoes", 1},
                {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},
                {"NrOcorrOutrasRetencoes", 1},
                {"NrOcorrValTotTributos", 1},
                {"NrOcorrValorIss", 1},
                {"NrOcorrAliquota", 1},
                {"NrOcorrDescontoIncondicionado", 1},
                {"NrOcorrDescontoCondicionado", 1}};
  P.Uris = {{DBSeller, TFonteUri::fuNameSpace}};
  P.Operacoes = OperacoesDBSeller(
      TConteudoParte::cpEscapado,
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono"},
       {O::opGerarNFSe, "GerarNfse"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse"}});
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemovePrefixosPadrao()};
  P.LeituraMensagens = MensagensDBSeller();
  return P;
}();

}  // namespace

void TVEZuNFSeProviderDBSeller204::GeraMsgDadosConsultaNFSeServicoPrestado(
    TNFSeConsultaNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre(p, "ConsultarNfseServicoPrestadoEnvio", Params.NameSpace)
                          .Abre("", "ConsultarNfseEnvio")
                          .Abre(p, "Prestador")
                          .Abre(t, "CpfCnpj")
                          .Pronto(MontaTagCnpjCpf(Emitente.CNPJ, t))
                          .Fecha(t, "CpfCnpj")
                          .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, t))
                          .Fecha(p, "Prestador")
                          .Pronto(Params.Xml)
                          .Fecha("", "ConsultarNfseEnvio")
                          .Fecha(p, "ConsultarNfseServicoPrestadoEnvio")
                          .Xml();
}

void RegistraDBSeller(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proDBSeller, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilDBSeller));
  Registro.Registra(TnfseProvedor::proDBSeller, {TVersaoNFSe::ve204},
                    FabricaDe<TVEZuNFSeProviderDBSeller204>(&PerfilDBSeller204));
}

void RegistraContass(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proContass,
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilDBSeller));
}

}  // namespace NFSe
