// Giss: ABRASF 2.04 on SOAP 1.2 with the escaped header and data in
// "nfse:{Op}Request", the action in the content type.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

const TPerfilProvedor PerfilGiss = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::LoteRps, &A::CancelarNFSe};
  P.Versoes = {"2.04", "2.04"};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrCodigoPaisServico", -1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"TagTomador", std::string("TomadorServico")}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap12;
  Op.ContentType = "application/soap+xml";
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"return", "outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2("ConsultarNfsePorFaixaResposta");
  return P;
}();

}  // namespace

void RegistraGiss(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proGiss, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilGiss));
}

}  // namespace NFSe
