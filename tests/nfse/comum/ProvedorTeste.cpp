/*
 * Plays a whole provider family from one script, so the common provider flow can be tested without
 * sending anything. The provider's steps either write a small fixed request or hand over to a
 * callback in the shared TRoteiroTeste. Its factory methods pass that same script on to the writer
 * and the web service, which record releases and calls there and take their answers from it; the
 * reader works from the text alone. The script is held by reference, so it must outlive the
 * provider and the objects it creates.
 */
#include "tests/nfse/comum/ProvedorTeste.h"

#include "fiscal/core/DFeException.h"
#include "nfse/tables/TextoXml.h"

namespace NFSe {

namespace {

class TEscritorTeste : public TNFSeWClass {
public:
  TEscritorTeste(TNFSe& NFSe, TRoteiroTeste& Roteiro) : TNFSeWClass(NFSe), FRoteiro(Roteiro) {}
  ~TEscritorTeste() override { ++FRoteiro.EscritoresLiberados; }
  std::string NomeClasse() const override { return "TEscritorTeste"; }
  // A scripted function replaces the default wholly, alert included. By default an empty number
  // still gives a document and true: the alert is the only sign of it.
  bool GeraXml() override {
    if (FRoteiro.GeraXml) return FRoteiro.GeraXml(*this);
    Documento = TArvoreXml::Le(RpsTeste(NFSe.IdentificacaoRps.Numero));
    if (NFSe.IdentificacaoRps.Numero.empty()) ListaDeAlertas.push_back("Numero vazio");
    return true;
  }

private:
  TRoteiroTeste& FRoteiro;
};

// An NFS-e is "<Nfse><Numero>..</Numero></Nfse>", an event "<Evento>", anything else an RPS.
class TLeitorTeste : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TLeitorTeste"; }
  bool LeXml() override {
    const std::string Numero = ExtraiConteudoTagNFSe(Arquivo, "Numero", false, false);
    // The first match wins, so a text holding both an NFS-e and an event counts as NFS-e. The tag
    // is searched without its closing bracket, so one with attributes matches too.
    if (Arquivo.find("<Nfse") != std::string::npos) {
      tpXML = TTipoXmlNFSe::txmlNFSe;
      NFSe.Numero = Numero;
    } else if (Arquivo.find("<Evento") != std::string::npos) {
      // The number read above is dropped here: an event sets only the kind.
      tpXML = TTipoXmlNFSe::txmlEvento;
    } else {
      tpXML = TTipoXmlNFSe::txmlRPS;
      NFSe.IdentificacaoRps.Numero = Numero;
    }
    return true;
  }
};

class TServicoWebTeste : public TVEZuNFSeXWebserviceSoap11 {
public:
  // The address only fills the base constructor's argument; the operations below answer from the
  // script.
  TServicoWebTeste(TVEZuNFSeX& Componente, TOperacaoNFSe Servico, TRoteiroTeste& Roteiro)
      : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", "http://127.0.0.1/", Servico),
        FRoteiro(Roteiro) {}

// The method's name becomes the lookup key, so an entry in Respostas or ErrosWS must be spelled
// exactly like the method, for instance ConsultarLote. The first argument is ignored.
#define OPERACAO(Nome)                                                               \
  std::string Nome(const std::string&, const std::string& Mensagem) override {      \
    return Responde(#Nome, Mensagem);                                               \
  }
  OPERACAO(Recepcionar)
  OPERACAO(ConsultarSituacao)
  OPERACAO(ConsultarLote)
  OPERACAO(ConsultarNFSe)
  OPERACAO(ConsultarNFSePorFaixa)
  OPERACAO(ConsultarNFSeServicoPrestado)
  OPERACAO(GerarNFSe)
  OPERACAO(RecepcionarSincrono)
  OPERACAO(SubstituirNFSe)
#undef OPERACAO

private:
  std::string Responde(const std::string& Operacao, const std::string& Mensagem) {
    // Recorded before the raise below, so a failing call also appears in Chamadas, with its prefix
    // at the same index, and leaves its Envelope set.
    FRoteiro.Chamadas.push_back(Operacao);
    FRoteiro.Prefixos.push_back(PrefixoArquivo);
    Envelope = "<env>" + Mensagem + "</env>";
    // An error is looked up first, so it wins when the same operation also has an answer.
    if (auto Erro = FRoteiro.ErrosWS.find(Operacao); Erro != FRoteiro.ErrosWS.end())
      throw EVEZuDFeException(Erro->second);
    auto Resposta = FRoteiro.Respostas.find(Operacao);
    RetornoWS = Resposta == FRoteiro.Respostas.end() ? "<ok/>" : Resposta->second;
    return RetornoWS;
  }

  TRoteiroTeste& FRoteiro;
};

}  // namespace

// The number is used twice: 12 gives the Id rps12 and the text 12. An empty one gives the Id rps
// and a self-closed Numero. It is inserted unescaped, so it must hold no markup characters.
std::string RpsTeste(const std::string& Numero) {
  return "<Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><InfDeclaracaoPrestacaoServico "
         "Id=\"rps" +
         Numero + "\">" + (Numero.empty() ? "<Numero/>" : "<Numero>" + Numero + "</Numero>") +
         "</InfDeclaracaoPrestacaoServico></Rps>";
}

// The extern declaration in the header is what makes this const visible to other files. It is
// filled at program start, so static initialisers elsewhere must not rely on its contents.
const TPerfilProvedor PerfilTeste = [] {
  TPerfilProvedor P;
  P.Mensagens.NameSpace = "http://www.abrasf.org.br/nfse.xsd";
  // Names the element to which RpsTeste gives the Id.
  P.Mensagens.Elementos = {{&TConfigMsgDados::XmlRps, std::nullopt,
                            "InfDeclaracaoPrestacaoServico", std::nullopt}};
  P.Schemas.Todos = "nfse_v202.xsd";
  P.Geral.ServicosDisponibilizados = [] {
    TVEZuNFSeXServicosDispobilizados S;
    S.EnviarLoteAssincrono = true;
    S.ConsultarSituacao = true;
    return S;
  }();
  return P;
}();

std::unique_ptr<TNFSeWClass> TProvedorTeste::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TEscritorTeste>(NFSe, FRoteiro);
}

std::unique_ptr<TNFSeRClass> TProvedorTeste::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TLeitorTeste>(NFSe);
}

std::unique_ptr<TVEZuNFSeXWebservice> TProvedorTeste::CriaServicoWeb(TOperacaoNFSe Servico) {
  // Noted on creation, so a service is listed even if none of its operations is called afterwards.
  FRoteiro.ServicosCriados.push_back(Servico);
  return std::make_unique<TServicoWebTeste>(Componente(), Servico, FRoteiro);
}

void TProvedorTeste::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) {
  if (FRoteiro.GeraMsgDadosEmite) return FRoteiro.GeraMsgDadosEmite(Resposta, Params);
  const std::string& P = Params.Prefixo;
  // The prefix goes before each tag name, opening and closing. NameSpace, NameSpace2, IdAttr and
  // Versao are joined straight onto the tag, so a filled one must bring its own leading space.
  Resposta.XmlEnvio = "<" + P + Params.TagEnvio + Params.NameSpace + "><" + P + "LoteRps" +
                      Params.NameSpace2 + Params.IdAttr + Params.Versao + "><" + P +
                      "ListaRps>" + Params.Xml + "</" + P + "ListaRps></" + P + "LoteRps></" +
                      P + Params.TagEnvio + ">";
}

void TProvedorTeste::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  if (FRoteiro.TrataRetornoEmite) FRoteiro.TrataRetornoEmite(Resposta);
}

void TProvedorTeste::PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) {
  // Comes from the script, so a test can change this request without a callback.
  Resposta.XmlEnvio = FRoteiro.RequisicaoConsulta;
}

void TProvedorTeste::TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) {
  if (FRoteiro.TrataRetornoConsultaSituacao) FRoteiro.TrataRetornoConsultaSituacao(Resposta);
}

void TProvedorTeste::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  Resposta.XmlEnvio = "<ConsultarLoteRpsEnvio/>";
}

void TProvedorTeste::TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  if (FRoteiro.TrataRetornoConsultaLoteRps) FRoteiro.TrataRetornoConsultaLoteRps(Resposta);
}

void TProvedorTeste::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // Checked before the callback, so the flag wins when both are set and the base class's own step
  // runs.
  if (FRoteiro.SemPreparaCancelaNFSe) return TVEZuNFSeProviderProprio::PreparaCancelaNFSe(Resposta);
  if (FRoteiro.PreparaCancelaNFSe) return FRoteiro.PreparaCancelaNFSe(Resposta);
  Resposta.XmlEnvio = "<CancelarNfseEnvio><Pedido>" + Resposta.InfCancelamento().NumeroNFSe +
                      "</Pedido></CancelarNfseEnvio>";
}

void TProvedorTeste::GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta,
                                               TNFSeParamsResponse& Params) {
  // Unlike the cancellation, an unset callback here means the base class's step, not a fixed
  // request.
  if (!FRoteiro.GeraMsgDadosSubstituiNFSe)
    return TVEZuNFSeProviderProprio::GeraMsgDadosSubstituiNFSe(Resposta, Params);
  FRoteiro.GeraMsgDadosSubstituiNFSe(Resposta, Params);
}

void TProvedorTeste::PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) {
  FRoteiro.PreparadosConsultaNFSe.push_back("porPeriodo");
  // Only the query by period chooses its service; the other two kinds leave Metodo as it came.
  Resposta.Metodo = FRoteiro.MetodoPeriodo;
  Resposta.XmlEnvio = "<ConsultarNfseEnvio/>";
}

void TProvedorTeste::PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) {
  FRoteiro.PreparadosConsultaNFSe.push_back("porFaixa");
  Resposta.XmlEnvio = "<ConsultarNfseFaixaEnvio/>";
}

void TProvedorTeste::PreparaConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& Resposta) {
  FRoteiro.PreparadosConsultaNFSe.push_back("ServicoPrestado");
  Resposta.XmlEnvio = "<ConsultarNfseServicoPrestadoEnvio/>";
}

}  // namespace NFSe
