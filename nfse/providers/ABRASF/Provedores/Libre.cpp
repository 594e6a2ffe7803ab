// Libre: ABRASF 2.04 batches sent asynchronously in the ABRASF 1 namespace,
// without Id attributes, the escaped message in "xml" under "nfse:{Op}" of
// the municipality's namespace; its error answer of its own read as a list.
#include "nfse/providers/ABRASF/Provedores/Libre.h"

#include <exception>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

const TPerfilProvedor PerfilLibre = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  P.Geral.Identificador = "";
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.ConsultarServicoPrestado = S.ConsultarServicoTomado = S.CancelarNfse = S.SubstituirNfse =
      true;
  P.Geral.ServicosDisponibilizados = S;
  P.Versoes.AtribVerLote = "";
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.NameSpace = Uris::Abrasf1;
  P.Escritor = {{"TagTomador", std::string("TomadorServico")},
                {"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrCodigoPaisTomador", -1}};
  P.Uris = {{"Libre", TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "Libre", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoSubstitui("ErroWebServiceResposta", "EnviarLoteRpsResposta")};
  return P;
}();

constexpr const char* Resposta = "EnviarLoteRpsResposta";

// The first element named as the batch answer, letter case aside.
TElementoXml RespostaDoLote(TElementoXml Raiz) {
  if (Utf8::IguaisSemCaixa(Raiz.NomeLocal(), Resposta)) return Raiz;
  return Raiz.LocalizaLocal(Resposta);
}

std::string TextoAbaixo(TElementoXml No, const char* Nome) {
  const TElementoXml Filho = No.LocalizaLocal(Nome);
  return Filho ? Filho.Texto() : std::string();
}

}  // namespace

void TVEZuNFSeProviderLibre::TrataRetornoEmite(TNFSeEmiteResponse& R) {
  const std::string& Xml = R.XmlRetorno;
  if (Xml.find("CodigoErro") != std::string::npos) {
    // The texts are read from the parsed answer and written escaped, so a
    // message holding "&" or "<" keeps the list readable.
    try {
      const TArvoreXml Documento = TArvoreXml::Le(Xml);
      const TElementoXml Lote = RespostaDoLote(Documento.Raiz());
      const TElementoXml Lista = Lote ? Lote.LocalizaLocal("ListaMensagemRetorno") : TElementoXml();
      if (Lista && Lista.XmlInterno().empty())
        R.XmlRetorno = TMensagemXml()
                           .Envolve("", Resposta,
                                    ListaDeUmaMensagem(EscapaTextoXml(TextoAbaixo(Lote, "CodigoErro")),
                                                       EscapaTextoXml(TextoAbaixo(Lote, "MensagemErro"))))
                           .Xml();
    } catch (const std::exception&) {
      // Left to the family's reading, which reports it.
    }
  }
  TVEZuNFSeProviderABRASFv2::TrataRetornoEmite(R);
}

void RegistraLibre(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proLibre, FabricaDe<TVEZuNFSeProviderLibre>(&PerfilLibre));
}

}  // namespace NFSe
