// VersaTecnologia: each municipality's own server, whose address the
// municipality parameters give; the envelope's namespace and the actions
// follow it, and every request's root takes the server's namespace after
// its validation. 2.01 and 2.02 take their namespaces from the table.
#include <memory>
#include <string>
#include <string_view>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

// The server's address of the environment, then the path of the version.
TPerfilProvedor Perfil200VersaTecnologia(const std::string& Caminho = "/webservices/2.02") {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Assinatura.Assina = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps,
                         &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
  P.Escritor = {{"DivAliq100", true}};
  for (const char* Tag :
       {"NrOcorrValorPis", "NrOcorrValorCofins", "NrOcorrValorInss", "NrOcorrValorIr",
        "NrOcorrValorCsll", "NrOcorrValorIss", "NrOcorrOutrasRetencoes",
        "NrOcorrDescontoIncondicionado", "NrOcorrDescontoCondicionado",
        "NrOcorrResponsavelRetencao", "NrOcorrCodigoPaisServico",
        "NrOcorrRazaoSocialIntermediario"})
    P.Escritor.push_back({Tag, 1});
  TPapelUri Base{"Base", TFonteUri::fuParametro, "URLProducao", Caminho};
  Base.PodeVazio = true;
  Base.ValorHomologacao = "URLHomologacao";
  P.Uris = {Base,
            {"Wsdl", TFonteUri::fuConstante, "http://", "{Uri:Base}/nfse.wsdl"},
            {"Servicos", TFonteUri::fuConstante, "http://", "{Uri:Base}/servicos#"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "ns1", "Wsdl", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "Servicos", ""};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2("ConsultarNfseFaixaResposta");
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(true), PassoRemoveDeclaracaoXml()};
  return P;
}

// The versions, the header of the server's namespace and the schemas of
// the municipality's own folder.
TPerfilProvedor Perfil20x(const std::string& Versao, const std::string& Atributo,
                          const std::string& Caminho, const std::string& Schema,
                          const std::string& Tomador) {
  TPerfilProvedor P = Perfil200VersaTecnologia(Caminho);
  P.Versoes.VersaoDados = Versao;
  P.Versoes.VersaoAtrib = Atributo;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho =
      CabecalhoVersaoXml("", "", Atributo, Versao, "xmlns", "{Uri:NameSpace}");
  P.Uris.push_back({"NameSpace", TFonteUri::fuNameSpace});
  P.Schemas.Todos = Schema;
  P.Schemas.PastaPorMunicipio = true;
  P.Escritor.push_back({"TagTomador", Tomador});
  return P;
}

const TPerfilProvedor PerfilVersaTecnologia200 = Perfil200VersaTecnologia();

const TPerfilProvedor PerfilVersaTecnologia201 = [] {
  TPerfilProvedor P = Perfil20x("2.01", "201", "/webservice", "nfse_v201.xsd", "TomadorServico");
  P.Mensagens.CancelamentoSemNamespace2 = true;
  return P;
}();

const TPerfilProvedor PerfilVersaTecnologia202 =
    Perfil20x("2.02", "202", "/webservices/2.02", "nfse_v202.xsd", "Tomador");

// The root element of each service's request.
const char* RaizDoServico(TOperacaoNFSe Servico) {
  switch (Servico) {
    case O::opRecepcionar: return "EnviarLoteRpsEnvio";
    case O::opRecepcionarSincrono: return "EnviarLoteRpsSincronoEnvio";
    case O::opGerarNFSe: return "GerarNfseEnvio";
    case O::opConsultarLote: return "ConsultarLoteRpsEnvio";
    case O::opConsultarNFSeRps: return "ConsultarNfseRpsEnvio";
    case O::opConsultarNFSePorFaixa: return "ConsultarNfseFaixaEnvio";
    case O::opConsultarNFSeServicoPrestado: return "ConsultarNfseServicoPrestadoEnvio";
    case O::opConsultarNFSeServicoTomado: return "ConsultarNfseServicoTomadoEnvio";
    case O::opCancelarNFSe: return "CancelarNfseEnvio";
    case O::opSubstituirNFSe: return "SubstituirNfseEnvio";
    default: return nullptr;
  }
}

class TVEZuNFSeProviderVersaTecnologia : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  // 2.01 and 2.02: the namespaces of the production XMLNameSpace, in either
  // environment.
  void ConfiguraProvedor() override {
    TVEZuNFSeProviderABRASFv2::ConfiguraProvedor();
    if (PegaConfigGeral().Versao != TVersaoNFSe::ve200)
      DefineNamespaces(PegaConfigWebServices().Producao.XMLNameSpace);
  }

  void ValidaSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico) override {
    TVEZuNFSeProviderABRASFv2::ValidaSchema(Resposta, Servico);
    if (const char* Raiz = RaizDoServico(Servico))
      Resposta.XmlEnvio = RaizDoServidor(Resposta.XmlEnvio, Raiz);
  }

private:
  // Root, with exactly the production XMLNameSpace, around the request's
  // content, made Root in the server's namespace (its first "/webservice"
  // taken off on 2.01); no such opening: an empty root.
  std::string RaizDoServidor(std::string_view Xml, const std::string& Raiz) {
    const TConfigWebServices& W = PegaConfigWebServices();
    const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
    std::string Servidor = Homologacao ? W.Homologacao.NameSpace : W.Producao.NameSpace;
    if (W.VersaoDados == "2.01")
      if (const size_t P = Servidor.find("/webservice"); P != std::string::npos)
        Servidor.erase(P, 11);
    return ElementoComNamespace(Raiz, Servidor,
                                ConteudoDoElemento(Xml, Raiz, W.Producao.XMLNameSpace));
  }
};

}  // namespace

void RegistraVersaTecnologia(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proVersaTecnologia, {TVersaoNFSe::ve200},
                    FabricaDe<TVEZuNFSeProviderVersaTecnologia>(&PerfilVersaTecnologia200));
  Registro.Registra(TnfseProvedor::proVersaTecnologia, {TVersaoNFSe::ve201},
                    FabricaDe<TVEZuNFSeProviderVersaTecnologia>(&PerfilVersaTecnologia201));
  Registro.Registra(TnfseProvedor::proVersaTecnologia, {TVersaoNFSe::ve202},
                    FabricaDe<TVEZuNFSeProviderVersaTecnologia>(&PerfilVersaTecnologia202));
}

}  // namespace NFSe
