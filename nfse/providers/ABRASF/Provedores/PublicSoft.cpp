// PublicSoft: ABRASF 2.03 in RPC operations addressed by "urn:index." URNs,
// every request authenticated by a SOAP header with the environment, a
// token the service issues and the municipality's code (the emitter's
// password). The token belongs to the provider object: it is forgotten when
// the emitter's document or the environment changes.
#include <string>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/core/VEZuNFSeXWebservice.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "nfse/tables/TextoXml.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using F = TFonteCredencial;
using T = TTransformacaoCredencial;

constexpr size_t PosicaoToken = 1;  // of the header block

const TPerfilProvedor PerfilPublicSoft = [] {
  TPerfilProvedor P;
  TVEZuNFSeXAutenticacao Au;
  Au.RequerLogin = Au.RequerChaveAcesso = true;
  P.Geral.Autenticacao = Au;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.ConsultarRps = true;
  S.ConsultarServicoPrestado = S.ConsultarServicoTomado = true;
  S.CancelarNfse = S.SubstituirNfse = S.GerarToken = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe, &A::SubstituirNFSe};
  P.SoHttps = true;
  P.Uris = {{"Xsi", TFonteUri::fuConstante, Uris::XmlSchemaInstancia}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "urn", "", TLocalNamespace::lnNoEnvelope,
                           {std::string("soapenv:encodingStyle=\"") + Uris::CodificacaoSoap + "\""}}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpEscapado};
  Op.Forma.CredenciaisSoap = {
      {"",
       {{"producao", F::fcAmbiente, "true", "false", T::tcNenhuma, " xsi:type=\"xsd:boolean\""},
        {"token", F::fcSegredo, "", "", T::tcNenhuma, " xsi:type=\"xsd:string\""},
        {"codigoCidade", F::fcWSSenha, "", "", T::tcNenhuma, " xsi:type=\"xsd:string\""}}}};
  Op.Namespaces = {{"xsi", "Xsi"}};
  Op.Acao = {TOrigemAcao::oaLiteral, "urn:index."};
  Op.Caminho = {"return", "{Resposta}"};
  const struct {
    O Servico;
    const char *Elemento, *Resposta;
  } Linhas[] = {
      {O::opRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsResposta"},
      {O::opGerarNFSe, "GerarNfseEnvio", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoEnvio",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfseEnvio", "SubstituirNfseResposta"},
      {O::opGerarToken, "GerarToken", "EnviarLoteRpsResposta"},
  };
  for (const auto& L : Linhas) {
    // Each operation's namespace is the URN of its element.
    const std::string Papel = std::string("urn:") + L.Elemento;
    P.Uris.push_back({Papel, TFonteUri::fuConstante, std::string("urn:index.") + L.Elemento});
    TLinhaOperacao Linha;
    Linha.Servico = L.Servico;
    Linha.Op = L.Elemento;
    Linha.Resposta = L.Resposta;
    Linha.Acao = std::string(L.Elemento) + "#" + L.Elemento;
    Linha.Namespace = Papel;
    if (L.Servico == O::opRecepcionar) Linha.Conteudo = TConteudoParte::cpCData;
    if (L.Servico == O::opGerarToken) Linha.SemDados = true;
    Op.Linhas.push_back(std::move(Linha));
  }
  P.AjusteRetorno = {PassoRetornoTexto(),          PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml(),   PassoRemoveEspacosEntreTags(),
                     PassoLimpaQuebrasDeLinha(),   PassoRemovePrefixosPadrao()};
  return P;
}();

// The provider's own copy of the profile, whose header carries the token of
// each request; built before the provider that reads it.
struct TPerfilDoObjeto {
  explicit TPerfilDoObjeto(const TPerfilProvedor* Perfil) : PerfilProprio(*Perfil) {}
  TPerfilProvedor PerfilProprio;
};

class TVEZuNFSeProviderPublicSoft203 : private TPerfilDoObjeto,
                                       public TVEZuNFSeProviderABRASFv2 {
public:
  TVEZuNFSeProviderPublicSoft203(TVEZuNFSeX& Componente, const TPerfilProvedor* Perfil)
      : TPerfilDoObjeto(Perfil), TVEZuNFSeProviderABRASFv2(Componente, &PerfilProprio) {}

protected:
  // The token request sends the access key; every other one the token
  // received for this emitter and environment, if any.
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override {
    TElementoCredencial& Token = PerfilProprio.Operacoes.Forma.CredenciaisSoap[0].Elementos[PosicaoToken];
    if (Servico == O::opGerarToken) {
      Token.Fonte = F::fcWSChaveAcesso;
      Token.Texto.clear();
    } else {
      Token.Fonte = F::fcSegredo;
      Token.Texto = TokenEmVigor();
    }
    std::unique_ptr<TVEZuNFSeXWebservice> W = TVEZuNFSeProviderABRASFv2::CriaServicoWeb(Servico);
    if (Servico == O::opGerarToken) W->SegredosNoRetorno = {"Mensagem"};
    return W;
  }

  void ValidaSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico) override {
    if (Servico != O::opGerarToken) TVEZuNFSeProviderABRASFv2::ValidaSchema(Resposta, Servico);
  }

  void PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) override {
    Resposta.Limpa();
    Resposta.XmlEnvio.clear();
  }

  // Only a "Bearer" text becomes the token; any other answer forgets the
  // token held and reports its messages.
  void TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) override {
    Resposta.Sucesso = false;
    try {
      const std::vector<std::string> Mensagens =
          ConteudosDoElemento(Resposta.XmlRetorno, "Mensagem");
      const std::string Mensagem =
          Mensagens.empty() ? std::string() : DecodificaEntidadesHtml(Mensagens.front());
      if (Mensagem.find("Bearer") != std::string::npos) {
        GuardaToken(Mensagem);
        Resposta.Token = Mensagem;
        Resposta.Sucesso = true;
        return;
      }
      GuardaToken("");
      if (Resposta.XmlRetorno.empty()) {
        AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
        return;
      }
      const TArvoreXml Documento = TArvoreXml::Le(Resposta.XmlRetorno);
      LeMensagensRetorno(Documento.Raiz(), Resposta);
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
    } catch (const std::exception& E) {
      AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    }
  }

private:
  // The token, emptied once the emitter's document or the environment
  // is no longer the one it was issued for.
  const std::string& TokenEmVigor() {
    if (FCnpj != Emitente().CNPJ || FAmbiente != Ambiente()) FToken.clear();
    return FToken;
  }
  void GuardaToken(std::string Token) {
    FToken = std::move(Token);
    FCnpj = Emitente().CNPJ;
    FAmbiente = Ambiente();
  }
  const TEmitenteConfNFSe& Emitente() { return Componente().Configuracoes().Geral().Emitente; }
  int Ambiente() { return Componente().Configuracoes().WebServices().AmbienteCodigo(); }

  std::string FToken, FCnpj;
  int FAmbiente = 0;
};

}  // namespace

void RegistraPublicSoft(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proPublicSoft,
                    FabricaDe<TVEZuNFSeProviderPublicSoft203>(&PerfilPublicSoft));
}

}  // namespace NFSe
