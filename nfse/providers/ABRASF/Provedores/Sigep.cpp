// Sigep: ABRASF 2.00 with the emitter's user, password and private key first
// inside every request, fixed RPS status and type codes, no series in the
// query by RPS and the cancellation reason under its own name; each message
// escaped in the inner element of its operation.
#include <string>
#include <vector>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using F = TFonteCredencial;

// The root declaring the ABRASF 2 default namespace, the block before its
// content; without that root no content is taken.
std::string CredenciaisNaRaiz(std::string_view Texto, const std::string& Raiz,
                              std::string_view Bloco) {
  return ElementoComNamespace(Raiz, Uris::Abrasf2,
                              std::string(Bloco) + ConteudoDoElemento(Texto, Raiz, Uris::Abrasf2));
}

TReescrita Credenciais(O Servico, std::string Raiz,
                       std::function<std::string(std::string)> Extra = {}) {
  TBlocoCredenciais Bloco{
      "credenciais",
      {{"usuario", F::fcWSUser, "", "", TTransformacaoCredencial::tcNenhuma, "",
        TMensagemNFSe::msgSemWSUser},
       {"senha", F::fcWSSenha, "", "", TTransformacaoCredencial::tcNenhuma, "",
        TMensagemNFSe::msgSemWSSenha},
       {"chavePrivada", F::fcWSChaveAcesso}}};
  return ReescritaComCredenciais(
      std::move(Bloco), {Servico}, true,
      [Raiz = std::move(Raiz), Extra = std::move(Extra)](std::string_view T, std::string_view B) {
        std::string R = CredenciaisNaRaiz(T, Raiz, B);
        return Extra ? Extra(std::move(R)) : R;
      });
}

TLinhaOperacao LinhaSigep(O Servico, const char* Op, const char* Dados, const char* Caminho1,
                          const char* Caminho2) {
  TLinhaOperacao L;
  L.Servico = Servico;
  L.Op = Op;
  L.Dados = Dados;
  L.Caminho = {Caminho1, Caminho2};
  return L;
}

const TPerfilProvedor PerfilSigep = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "";
  P.Geral.ConsultaNFSe = false;
  P.Geral.CancPreencherMotivo = true;
  P.Geral.CancPreencherCodVerificacao = true;
  TVEZuNFSeXAutenticacao Au;
  Au.RequerLogin = true;
  Au.RequerChaveAcesso = true;
  P.Geral.Autenticacao = Au;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteSincrono = S.EnviarUnitario = S.ConsultarLote = S.ConsultarRps = true;
  S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Assinatura.UsarIdentificador = false;
  P.Escritor = {{"FormatoEmissao", static_cast<int32_t>(tcxDataHora)},
                {"FormatoCompetencia", static_cast<int32_t>(tcxDataHora)},
                {"FormatoItemListaServico", 2},
                {"TamMinExigibilidadeISS", 2},
                {"TamMaxExigibilidadeISS", 2},
                {"NrOcorrTipoLogradouro", 0},
                {"NrOcorrLogradouro", 0},
                {"NrOcorrDdd", 0},
                {"NrOcorrTipoTelefone", 0},
                {"NrOcorrInscEstIdentificacaoTomador", 0},
                {"NrOcorrCompetencia", -1},
                {"NrOcorrEndereco", -1},
                {"NrOcorrSerieRps", -1},
                {"NrOcorrValorIss", -1},
                {"NrOcorrIssRetido", -1},
                {"NrOcorrResponsavelRetencao", -1},
                {"NrOcorrCodigoPaisServico", -1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"NrOcorrMunicipioIncidencia", -1},
                {"NrOcorrRegimeEspecialTributacao", -1},
                {"NrOcorrOptanteSimplesNacional", -1},
                {"NrOcorrIncentivoFiscal", -1}};
  P.Uris = {{"Sigep", TFonteUri::fuSecao}};
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ws"}};
  Op.Forma.Dados = {"", TConteudoParte::cpEscapado};
  Op.Namespaces = {{"ws", "Sigep"}};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Linhas = {
      LinhaSigep(O::opRecepcionarSincrono, "enviarLoteRpsSincrono", "EnviarLoteRpsSincronoEnvio",
                 "EnviarLoteRpsSincronoResposta", "EnviarLoteRpsSincronoResposta"),
      LinhaSigep(O::opGerarNFSe, "gerarNfse", "GerarNfseEnvio", "GerarNfseRetorno",
                 "GerarNfseResposta"),
      LinhaSigep(O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsEnvio",
                 "ConsultarLoteRpsResposta", "EnviarLoteRpsSincronoResposta"),
      LinhaSigep(O::opConsultarNFSeRps, "consultarNfseRps", "ConsultarNfseRpsEnvio",
                 "ConsultarNfseRpsResposta", "ConsultarNfseRpsResposta"),
      LinhaSigep(O::opCancelarNFSe, "cancelarNfse", "CancelarNfseEnvio", "CancelarNfseResposta",
                 "CancelarNfseResposta"),
  };
  P.Reescritas = {
      Credenciais(O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio"),
      Credenciais(O::opGerarNFSe, "GerarNfseEnvio"), Credenciais(O::opConsultarLote, "ConsultarLoteRpsEnvio"),
      Credenciais(O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio",
                  [](std::string T) { return RemoveTrechoAte(T, AberturaXml("", "Serie"), AberturaXml("", "Tipo")); }),
      Credenciais(O::opCancelarNFSe, "CancelarNfseEnvio", [](std::string T) {
        T = SubstituiTexto(T, "MotivoCancelamento", "DescricaoCancelamento");
        return RemoveTrechoAte(T, AberturaXml("", "CodigoMunicipio"), AberturaXml("", "CodigoVerificacao"));
      })};
  P.AjusteRetorno = {PassoDesescapaEntidades(), PassoRemoveDeclaracaoXml(false),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha(),
                     PassoRemovePrefixosPadrao()};
  return P;
}();

// Every RPS goes with status "CO" and type "R1".
class TNFSeW_Sigep200 : public TNFSeW_ABRASFv2 {
public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string NomeClasse() const override { return "TNFSeW_Sigep200"; }

protected:
  TElementoXml GeraStatus() override {
    return AdicionaNo(tcxTexto, "#9", "Status", 2, 2, 1, "CO", "Indicador de Status");
  }
  TElementoXml GeraTipoRps() override {
    return AdicionaNo(tcxTexto, "#3", "Tipo", 2, 2, 1, "R1", "Tipo do RPS");
  }
};

class TVEZuNFSeProviderSigep200 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeW_Sigep200>(NFSe, this);
  }
};

}  // namespace

void RegistraSigep(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSigep, FabricaDe<TVEZuNFSeProviderSigep200>(&PerfilSigep));
}

}  // namespace NFSe
