// MegaSoft: ABRASF 2 messages at version "1.00" in its own namespace, in
// GerarNfse mode with the query by RPS only, a reduced RPS, the query's RPS
// identified by its number alone; the escaped header and data in
// "ws:{Op}Request".
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using E = TConfigSchemas;

constexpr const char* MegaSoft = "MegaSoft";
constexpr const char* EsquemaMegaSoft = "EsquemaMegaSoft";

// The query's RPS without its series and type.
TReescrita SoONumeroDoRps() {
  TReescrita R = ReescritaRemoveTrechoAte(AberturaXml("", "Serie"), FechamentoXml("", "IdentificacaoRps"));
  R.Servicos = {O::opConsultarNFSeRps};
  R.AntesDaValidacao = true;
  return R;
}

const TPerfilProvedor PerfilMegaSoft = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  P.Geral.ConsultaNFSe = false;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarRps = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::RpsGerarNFSe};
  P.Versoes = {"1.00", "1.00"};
  P.Mensagens.PapelNameSpace = EsquemaMegaSoft;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {{&E::GerarNFSe, "nfse_v01.xsd"}, {&E::ConsultarNFSeRps, "nfse_v01.xsd"}};
  P.Schemas.DaInstalacao = true;
  P.Escritor = {{"FormatoEmissao", static_cast<int32_t>(tcxDataHora)},
                {"FormatoCompetencia", static_cast<int32_t>(tcxDataHora)},
                {"NrOcorrCodigoTributacaoMunicipio2", 0},
                {"NrOcorrDiscriminacao2", 1},
                {"NrOcorrCodigoTributacaoMunicipio", -1},
                {"NrOcorrDiscriminacao", -1},
                {"NrOcorrItemListaServico", -1},
                {"NrOcorrCodigoCnae", -1},
                {"NrOcorrResponsavelRetencao", -1},
                {"NrOcorrExigibilidadeISS", -1},
                {"NrOcorrMunicipioIncidencia", -1},
                {"NrOcorrCodigoPaisServico", -1},
                {"NrOcorrCompetencia", -1},
                {"NrOcorrRegimeEspecialTributacao", -1},
                {"NrOcorrOptanteSimplesNacional", -1},
                {"NrOcorrIncentivoFiscal", -1},
                {"NrOcorrSerieRps", -1},
                {"NrOcorrTipoRps", -1},
                {"NrOcorrUf", -1},
                {"NrOcorrCep", -1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"NrOcorrValorIss", -1},
                {"EscreveContatoTomador", false},
                {"EscreveStatus", false}};
  P.Reescritas = {SoONumeroDoRps()};
  P.Uris = {{EsquemaMegaSoft, TFonteUri::fuSecao, "", "/xsd/nfse_v01.xsd"},
            {MegaSoft, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "ws", MegaSoft, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, MegaSoft, "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoLimpaQuebrasDeLinha(), PassoRemoveEspacosEntreTags()};
  return P;
}();

}  // namespace

void RegistraMegaSoft(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proMegaSoft,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilMegaSoft));
}

}  // namespace NFSe
