// TcheInfo: ABRASF 2.04 in GerarNfse mode with three services, its header
// carrying the municipality, the user and the token, made for each request;
// the escaped header and data in "nfse:NfseWebService.{Op}".
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using F = TFonteCredencial;

const TPerfilProvedor PerfilTcheInfo = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "";
  P.Geral.UseCertificateHTTP = false;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  P.Geral.ConsultaNFSe = false;
  TVEZuNFSeXAutenticacao Autenticacao;
  Autenticacao.RequerLogin = true;
  P.Geral.Autenticacao = Autenticacao;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarRps = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Assinatura.UsarIdentificador = false;
  P.Versoes = {"2.04", "2.04"};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho = CabecalhoVersaoXml("", "", "1.00", "2.04", "xmlns", "{Uri:Abrasf2}");
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrInformacoesComplementares", 0},
                {"NrOcorrCodigoPaisServico", -1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"TagTomador", std::string("TomadorServico")}};
  P.Uris = {{"Abrasf2", TFonteUri::fuConstante, Uris::Abrasf2}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse"}};
  Op.Forma.Cabecalho = {"nfse:Nfsecabecmsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfse:Nfsedadosmsg", TConteudoParte::cpEscapado};
  // The municipality, user and token close the header of each request.
  Op.Forma.Credenciais = {{"",
                           {{"CodigoIBGE", F::fcCodigoMunicipioProducao, "", "9999999"},
                            {"CpfCnpj", F::fcWSUser},
                            {"Token", F::fcWSSenha}}}};
  Op.Forma.CredenciaisNoCabecalho = true;
  Op.Namespaces = {{"nfse", "Abrasf2"}};
  Op.Acao = {TOrigemAcao::oaPapel, "Abrasf2"};
  Op.Caminho = {"Outputxml", "{Resposta}"};
  Op.Linhas = {
      {O::opGerarNFSe, "NfseWebService.GERARNFSE", "GerarNfseResposta",
       "action/ANFSEWEBSERVICE.GERARNFSE"},
      {O::opConsultarNFSeRps, "NfseWebService.CONSULTARNFSERPS", "ConsultarNfseRpsResposta",
       "action/ANFSEWEBSERVICE.CONSULTARNFSERPS"},
      {O::opCancelarNFSe, "NfseWebService.CANCELARNFSE", "CancelarNfseResposta",
       "action/ANFSEWEBSERVICE.CANCELARNFSE"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

void RegistraTcheInfo(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proTcheInfo,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilTcheInfo));
}

}  // namespace NFSe
