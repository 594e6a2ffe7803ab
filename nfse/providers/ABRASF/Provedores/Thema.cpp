// Thema: ABRASF 1.00 whose batches also go synchronously (and as GerarNfse
// and test) under "EnviarLoteRpsEnvio", answered with the notes; the
// message escaped in "xml" of {Op} in the service's namespace; the
// civil-construction group spelled "ContrucaoCivil".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "nfse/providers/ABRASF/NFSeR_ABRASFv1.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv1.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using M = TConfigMsgDados;
using Modo = TModoEnvioNFSe;

// The namespace of the service's operations, a provider setting.
constexpr const char* ServicoThema = "ServicoThema";
// Batches of up to this many notes go to the limited reception.
constexpr size_t MaximoLimitado = 3;

const TPerfilProvedor PerfilThema = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.ConsultarSituacao = S.ConsultarLote = true;
  S.ConsultarRps = S.ConsultarNfse = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe};
  P.Mensagens.Elementos = {{&M::LoteRpsSincrono, {}, {}, "EnviarLoteRpsEnvio"}};
  P.Escritor = {{"NrOcorrAliquota", 1},    {"NrOcorrValorPis", 1}, {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},   {"NrOcorrValorIr", 1},  {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1},    {"DivAliq100", true}};
  TGerarNfseV1 G;
  G.Modos = {Modo::envLoteSincrono, Modo::envGerarNFSe, Modo::envTesteEnvio};
  G.Envelope = TEnvelopeGerarNfse::egLote;
  G.AssinaRpsDoLote = true;
  G.IgnoraNotaIncompleta = true;
  P.GerarNfseV1 = G;
  P.Uris = {{ServicoThema, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "", ServicoThema, TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, "urn", ":"};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "consultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "consultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
  };
  Op.RegraLinha = [](TLinhaOperacao& Linha, size_t Notas) {
    if ((Linha.Servico == O::opRecepcionar || Linha.Servico == O::opRecepcionarSincrono) &&
        Notas <= MaximoLimitado)
      Linha.Op = "recepcionarLoteRpsLimitado";
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoRemovePrefixosPadrao()};
  return P;
}();

class TNFSeW_Thema : public TNFSeW_ABRASFv1 {
public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string NomeClasse() const override { return "TNFSeW_Thema"; }

  TElementoXml GeraConstrucaoCivil() override {
    const TDadosConstrucaoCivil& C = NFSe.ConstrucaoCivil;
    if (C.CodigoObra.empty()) return {};
    TElementoXml Grupo = CriaNo("ContrucaoCivil");
    Grupo.Adiciona(
        AdicionaNo(tcxTexto, "#51", "CodigoObra", 1, 15, 1, C.CodigoObra, "Código da Obra"));
    Grupo.Adiciona(AdicionaNo(tcxTexto, "#52", "Art", 1, 15, 1, C.Art, "Arte"));
    return Grupo;
  }
};

class TNFSeR_Thema : public TNFSeR_ABRASFv1 {
public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;

  std::string NomeClasse() const override { return "TNFSeR_Thema"; }

  void LeConstrucaoCivil(TElementoXml No) override {
    const TElementoXml C = No.FilhoLocal("ContrucaoCivil");
    if (!C) return;
    NFSe.ConstrucaoCivil.CodigoObra = LeituraABRASF::TextoDe(*this, C, "CodigoObra");
    NFSe.ConstrucaoCivil.Art = LeituraABRASF::TextoDe(*this, C, "Art");
  }
};

class TVEZuNFSeProviderThema : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

  std::string DescreveNaturezaOperacao(TnfseNaturezaOperacao Valor) override {
    using N = TnfseNaturezaOperacao;
    switch (Valor) {
      case N::no63: return "6.3 - Tributação fora do municipio com retenção de ISS";
      case N::no64: return "6.4 - Tributacao fora do municipio sem retenção de ISS";
      default: return TVEZuNFSeProviderABRASFv1::DescreveNaturezaOperacao(Valor);
    }
  }

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeW_Thema>(NFSe, this);
  }
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeR_Thema>(NFSe, this);
  }
};

}  // namespace

void RegistraThema(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proThema, FabricaDe<TVEZuNFSeProviderThema>(&PerfilThema));
}

}  // namespace NFSe
