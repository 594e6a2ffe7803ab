// iiBrasil: ABRASF 2.04, one RPS per GerarNfse, in the ABRASF web-service
// requests; four requests sealed with an integrity digest of their content
// and the emitter's access key, hotel rooms in the RPS, and the note data of
// its own answer element.
#include <cctype>
#include <string>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Base64.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using namespace RespostaABRASF;

// RegistraiiBrasil passes this object by address to the provider factory, so it must outlive the
// providers created from it. A lambda fills it because the fields are assigned one by one and the
// result is const.
const TPerfilProvedor PerfiliiBrasil = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  P.Geral.CancPreencherSerieNfse = true;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Versoes = {"2.04", "2.04"};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"TagTomador", std::string("TomadorServico")},
                {"NrOcorrAtualizaTomador", 1},
                {"NrOcorrTomadorExterior", 1},
                {"NrOcorrCodigoPaisServico", -1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"NrOcorrExigibilidadeISS", -1},
                {"NrOcorrMunicipioIncidencia", -1},
                {"NrOcorrRegimeEspecialTributacao", -1},
                {"NrOcorrOptanteSimplesNacional", -1},
                {"NrOcorrIncentivoFiscal", -1}};
  // One model is assigned to both the RPS and its declaration, so a change here alters the two
  // identifiers together.
  P.Identificadores.Rps = P.Identificadores.Declaracao =
      TModeloId{"Rps", {{TParteId::piDigitosRps}, {TParteId::piSerieRps}}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  // The "nfse" prefix is declared on the envelope here, not on the request element, so the request
  // relies on that outer declaration to resolve its prefix.
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2("ConsultarNfsePorFaixaResposta");
  // The order matters: entities are decoded before CDATA marks and the XML declaration are
  // removed, because in an escaped answer these show up as markup only after decoding. Spaces
  // between tags go last, once the line breaks have been dealt with.
  P.AjusteRetorno = {PassoRetornoTexto(),        PassoDecodificaEntidadesHtml(),
                     PassoRemoveCData(),         PassoRemoveDeclaracaoXml(),
                     PassoLimpaQuebrasDeLinha(), PassoRemoveEspacosEntreTags()};
  return P;
}();

// GeraItensQuarto compares the number of rooms with this limit: 999 rooms fit, 1000 exceed it.
constexpr size_t MaximoQuartos = 999;

// The hotel rooms close the declaration.
class TNFSeW_iiBrasil204 : public TNFSeW_ABRASFv2 {
public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string NomeClasse() const override { return "TNFSeW_iiBrasil204"; }

  // A note without rooms yields an empty element, so no bare "Quartos" group is created. Otherwise
  // GeraItensQuarto builds the rooms and this method only wraps them, in the same order.
  TElementoXml GeraQuartos() override {
    if (NFSe.Quartos().Count() == 0) return {};
    TElementoXml Grupo = CriaNo("Quartos");
    std::vector<TElementoXml> Nos;
    GeraItensQuarto(Nos);
    for (TElementoXml& No : Nos) Grupo.Adiciona(No);
    return Grupo;
  }

  // The caller's vector is emptied first, so it ends up holding just the rooms of the current
  // note. The limit is checked after the loop, on the whole collection, which means the elements
  // are built even when there are too many.
  void GeraItensQuarto(std::vector<TElementoXml>& Nos) override {
    Nos.clear();
    const TQuartoCollection& Quartos = NFSe.Quartos();
    for (size_t I = 0; I < Quartos.Count(); ++I) {
      const TQuartoCollectionItem& Q = Quartos.PegaItem(I);
      TElementoXml No = CriaNo("Quarto");
      No.Adiciona(AdicionaNo(tcxInteiro, "#1", "CodigoInternoQuarto", 1, 9, 1,
                             Q.CodigoInternoQuarto, "Codigo Interno do Quarto"));
      No.Adiciona(AdicionaNo(tcxInteiro, "#2", "QtdHospedes", 1, 9, 1, Q.QtdHospedes,
                             "Quantidade de Hospedes"));
      No.Adiciona(AdicionaNo(tcxData, "#3", "CheckIn", 10, 10, 1, TDataHoraCampoXml{Q.CheckIn},
                             "Chechin"));
      No.Adiciona(AdicionaNo(tcxInteiro, "#3", "QtdDiaria", 1, 9, 1, Q.QtdDiaria,
                             "Quantidade de Diarias"));
      No.Adiciona(AdicionaNo(tcxDecimal2, "#3", "ValorDiaria", 1, 15, 1, Q.ValorDiaria,
                             "Valor da Diaria"));
      Nos.push_back(No);
    }
    ConfereMaximoOcorrencias("#54", "Quarto", Quartos.Count(), MaximoQuartos);
  }
};

// The start of the root's opening tag named Raiz (letter case aside, any
// prefix, returned in Prefixo with its ":"); npos when there is none.
size_t AberturaDaRaiz(const std::string& Texto, const std::string& Raiz, std::string& Prefixo) {
  // Lowering is done byte by byte and keeps the length, so a position found in the lowered copy is
  // also valid in the original text, from which the prefix is cut.
  const auto Minusculas = [](std::string T) {
    for (char& C : T) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    return T;
  };
  const std::string Baixo = Minusculas(Texto), Nome = Minusculas(Raiz);
  // Each occurrence of the name is tried until one proves to be an opening tag. In
  // "<nfse:GerarNfseEnvio>" the name is at 6, the walk back over the prefix stops at 1, Prefixo
  // becomes "nfse:" and the result is 0, the position of "<".
  for (size_t P = Baixo.find(Nome); P != std::string::npos; P = Baixo.find(Nome, P + 1)) {
    const size_t Fim = P + Nome.size();
    // The character after the name must be a space or ">", otherwise a longer element name that
    // merely starts with Raiz would be taken for the root.
    if (Fim >= Baixo.size() || (Baixo[Fim] != ' ' && Baixo[Fim] != '>')) continue;
    size_t Inicio = P;
    // The walk back also stops at "/", so in a closing tag such as "</nfse:GerarNfseEnvio>" the
    // character before Inicio is "/" and the next test rejects it.
    if (Inicio > 0 && Baixo[Inicio - 1] == ':')
      while (Inicio > 0 && Baixo[Inicio - 1] != '<' && Baixo[Inicio - 1] != '/') --Inicio;
    if (Inicio == 0 || Baixo[Inicio - 1] != '<') continue;
    Prefixo = Texto.substr(Inicio, P - Inicio);
    return Inicio - 1;
  }
  return std::string::npos;
}

// Adds to the common ABRASF v2 flow the sealing of requests and a reader of its own for the
// answers to a single-note emission and to the query by RPS. Other emission modes go back to the
// base class.
class TVEZuNFSeProvideriiBrasil204 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  std::unique_ptr<TNFSeWClass> CriaEscritor(TNFSe& NFSe) override {
    return std::make_unique<TNFSeW_iiBrasil204>(NFSe, this);
  }

  // Four requests sealed before they are checked.
  void ValidaSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico) override {
    // The root name chosen here must match the root element the request was built with, since Sela
    // looks for it in the text. Operations not listed give nullptr and their request goes on
    // unchanged.
    const char* Raiz = Servico == O::opConsultarNFSeRps ? "ConsultarNfseRpsEnvio"
                       : Servico == O::opCancelarNFSe   ? "CancelarNfseEnvio"
                       : Servico == O::opGerarNFSe      ? "GerarNfseEnvio"
                       : Servico == O::opSubstituirNFSe ? "SubstituirNfseEnvio"
                                                        : nullptr;
    // XmlEnvio is replaced before the base class validates it, so the check sees the request with
    // its "Integridade" element, and whatever is sent from XmlEnvio carries it too.
    if (Raiz) Resposta.XmlEnvio = Sela(Resposta.XmlEnvio, Raiz);
    TVEZuNFSeProviderABRASFv2::ValidaSchema(Resposta, Servico);
  }

  // Only envGerarNFSe is answered with the note data that LeInformacoes reads; batch modes need
  // the base reader.
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override {
    if (Resposta.ModoEnvio != TModoEnvioNFSe::envGerarNFSe) {
      TVEZuNFSeProviderABRASFv2::TrataRetornoEmite(Resposta);
      return;
    }
    LeInformacoes(Resposta);
  }

  // The empty answer is refused here because LeInformacoes goes straight to parsing and has no
  // message of its own for that case.
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override {
    if (Resposta.XmlRetorno.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      return;
    }
    LeInformacoes(Resposta);
  }

private:
  // The content of the root, sealed, as its last child; a text without the
  // root's closing tag is kept.
  std::string Sela(const std::string& Texto, const std::string& Raiz) {
    std::string Prefixo;
    const size_t Abre = AberturaDaRaiz(Texto, Raiz, Prefixo);
    if (Abre == std::string::npos) return Texto;
    // When no ">" is found, Conteudo is npos, and a search starting at npos also gives npos, so
    // the single test after both searches is enough.
    const size_t Conteudo = Texto.find('>', Abre);
    // The closing tag is rebuilt with the prefix found in the opening one and the exact letters of
    // Raiz; this search, unlike that for the opening, minds letter case.
    const std::string Fecho = FechamentoXml(Prefixo, Raiz);
    const size_t Fecha = Texto.find(Fecho, Conteudo);
    if (Conteudo == std::string::npos || Fecha == std::string::npos) return Texto;
    // The digest covers the text strictly between the opening and closing tags. For "<A>xy</A>",
    // Conteudo is 2 and Fecha is 5, so substr(3, 2) gives "xy". Any later change to that content
    // would no longer match the seal.
    const std::string Selo =
        Componente().CalculaHashAutenticacao(Texto.substr(Conteudo + 1, Fecha - Conteudo - 1));
    // The result ends at the root's closing tag; "Integridade" is written without a prefix, just
    // before it.
    return Texto.substr(0, Fecha) + TMensagemXml().Campo("", "Integridade", Selo).Xml() + Fecho;
  }

  // The messages, then the note data of "InformacoesNfse"; no note is loaded.
  void LeInformacoes(TNFSeWebserviceResponse& Resposta) {
    Resposta.Sucesso = false;
    try {
      const TArvoreXml Documento = TArvoreXml::Le(Resposta.XmlRetorno);
      const TElementoXml Raiz = Documento.Raiz();
      LeMensagensRetorno(Raiz, Resposta);
      // Messages must have been read before this line, since success is judged by whether they
      // left anything in Erros.
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      // A plain-text answer is its one message.
      if (Raiz.Nome() == "a") return;
      const TElementoXml Info = Raiz.FilhoLocal("InformacoesNfse");
      if (!Info) {
        AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
        return;
      }
      Resposta.NumeroNota = Utf8::Apara(Texto(Info, "NumeroNfse"));
      Resposta.SerieNota = Texto(Info, "SerieNfse");
      Resposta.CodigoVerificacao = Texto(Info, "CodigoVerificacao");
      const std::string Link = Texto(Info, "LinkNfse");
      // The link is taken as Base64; when decoding gives no value, the received text is kept as it
      // came.
      Resposta.Link = DecodificaBase64(Link).value_or(Link);
    } catch (const std::exception& E) {
      AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    }
  }
};

}  // namespace

void RegistraiiBrasil(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proiiBrasil,
                    FabricaDe<TVEZuNFSeProvideriiBrasil204>(&PerfiliiBrasil));
}

}  // namespace NFSe
