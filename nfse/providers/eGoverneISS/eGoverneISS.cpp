#include "nfse/providers/eGoverneISS/eGoverneISS.h"

#include <exception>
#include <optional>
#include <vector>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  G.UseCertificateHTTP = false;
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.ConsultaNFSe = false;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerChaveAcesso = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarUnitario = S.ConsultarLote = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Mensagens.NameSpace = "";
  P.Schemas.Validar = false;
  // The key travels in every request.
  P.SoHttps = true;

  const std::string Contratos = "http://schemas.datacontract.org";
  P.Uris = {{"Servico", TFonteUri::fuSecao, "http://tempuri.org/"},
            {"Eis", TFonteUri::fuSecao, Contratos, "/2004/07/Eissnfe.Negocio.WebServices.Mensagem"},
            {"Eis1", TFonteUri::fuSecao, Contratos,
             "/2004/07/Eissnfe.Dominio.DataTransferObject.Prestador"},
            {"Eis2", TFonteUri::fuSecao, Contratos,
             "/2004/07/Eissnfe.Dominio.DataTransferObject.Contribuinte"}};
  // "tem:{Op}" holding "tem:request" with the message as child XML.
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "tem", "", TLocalNamespace::lnNenhum},
                          {"request", "tem", "", TLocalNamespace::lnNenhum}};
  Op.Namespaces = {{"tem", "Servico"}, {"eis", "Eis"}, {"eis1", "Eis1"}, {"eis2", "Eis2"}};
  Op.Acao = {TOrigemAcao::oaPapel, "Servico", "INotaFiscalEletronicaServico/"};
  Op.Linhas = {{O::opRecepcionar, "EmitirEmLote"},
               {O::opGerarNFSe, "Emitir"},
               {O::opConsultarLote, "ConsultarLote"},
               {O::opCancelarNFSe, "Cancelar"}};
  P.AjusteRetorno = {PassoRemovePrefixosPadrao()};
  return P;
}

// The "&amp;" of a link made "&".
std::string Link(TElementoXml No) { return SemEntidadeEComercial(TextoDoFilho(No, "Link")); }

}  // namespace

const TPerfilProvedor& PerfileGoverneISS() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProvidereGoverneISS::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_eGoverneISS>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProvidereGoverneISS::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_eGoverneISS>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProvidereGoverneISS::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

std::string TVEZuNFSeProvidereGoverneISS::TrocaRaizRps(const std::string& Xml) {
  const std::string Minusculo = Utf8::Minusculas(Xml);
  const size_t Abre = Minusculo.find("<eis:notafiscal");
  const size_t Inicio = Abre == std::string::npos ? Abre : Xml.find('>', Abre);
  const size_t Fim = Minusculo.rfind("</eis:notafiscal>");
  if (Inicio == std::string::npos || Fim == std::string::npos || Fim < Inicio) return Xml;
  return TMensagemXml()
      .Abre("eis:", "NotaFiscal")
      .Pronto(Xml.substr(Inicio + 1, Fim - Inicio - 1))
      .Fecha("eis:", "NotaFiscal")
      .Xml();
}

const std::string& TVEZuNFSeProvidereGoverneISS::Chave() {
  return Componente().Configuracoes().Geral().Emitente.WSChaveAcesso;
}

void TVEZuNFSeProvidereGoverneISS::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                     TNFSeParamsResponse& Params) {
  if (Resposta.ModoEnvio != TModoEnvioNFSe::envLoteAssincrono) {
    Resposta.XmlEnvio = Params.Xml;
    return;
  }
  std::string Notas = Params.Xml;
  const std::string De = "eis:NotaFiscal", Para = "eis1:NotaFiscalLoteDTO";
  for (size_t P = Notas.find(De); P != std::string::npos; P = Notas.find(De, P + Para.size()))
    Notas.replace(P, De.size(), Para);
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("eis:", "Notas")
                          .Campo("eis1:", "ChaveAutenticacao", Chave())
                          .Campo("eis1:", "EmailContato", Emitente.DadosEmitente.Email)
                          .Abre("eis1:", "Notas")
                          .Pronto(Notas)
                          .Fecha("eis1:", "Notas")
                          .Fecha("eis:", "Notas")
                          .Xml();
}

void TVEZuNFSeProvidereGoverneISS::LeMensagensRetorno(TElementoXml No,
                                                      TNFSeWebserviceResponse& Resposta,
                                                      const std::string& Item) {
  for (const TElementoXml& E : No.Filhos(Item)) {
    const std::string Mensagem = TextoDoFilho(E, "Mensagem");
    if (TextoDoFilho(E, "Erro") == "false") {
      if (!Mensagem.empty()) Resposta.Alertas.AdicionaItem().Descricao = Mensagem;
      continue;
    }
    std::string Descricao = TextoDoFilho(E, "MensagemErro");
    if (Descricao.empty()) Descricao = Mensagem;
    if (Descricao.empty()) Descricao = "Ocorreu um erro, sem retorno do provedor";
    AdicionaErro(Resposta, "", Descricao);
  }
}

void TVEZuNFSeProvidereGoverneISS::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  FCodigoLote.clear();
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    const std::string Resultado = Resposta.ModoEnvio == TModoEnvioNFSe::envLoteAssincrono
                                      ? "EmitirEmLoteResult"
                                      : "EmitirResult";
    LeMensagensRetorno(Raiz, Resposta, Resultado);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    if (Resposta.Alertas.Count() > 0) {
      const std::string& Texto = Resposta.Alertas.PegaItem(0).Descricao;
      const size_t N = Utf8::Tamanho(Texto);
      Resposta.NumeroLote = SomenteDigitos(Utf8::Copia(Texto, N > 20 ? N - 20 : 0));
      FCodigoLote = Resposta.NumeroLote;
    }
    const TElementoXml Lista = Raiz.FilhoLocal(Resultado);
    if (!Lista) return;
    for (const TElementoXml& Nota : Lista.Filhos("NotaFiscalGerada")) {
      Resposta.NumeroNota = TextoDoFilho(Nota, "Numero");
      Resposta.CodigoVerificacao = TextoDoFilho(Nota, "Autenticador");
      Resposta.Link = Link(Nota);
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.NumeroNota = Resposta.NumeroNota;
      Resumo.CodigoVerificacao = Resposta.CodigoVerificacao;
      Resumo.Link = Resposta.Link;
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProvidereGoverneISS::PreparaConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  if (FCodigoLote.empty()) FCodigoLote = Resposta.NumeroLote;
  if (FCodigoLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  Resposta.XmlEnvio = TMensagemXml()
                          .Campo("eis:", "ChaveAutenticacao", Chave())
                          .Campo("eis:", "CodigoLote", FCodigoLote)
                          .Xml();
  FCodigoLote.clear();
}

void TVEZuNFSeProvidereGoverneISS::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    LeMensagensRetorno(Raiz, Resposta, "ConsultarLoteResult");
    const TElementoXml Resultado = Raiz.FilhoLocal("ConsultarLoteResult");
    const TElementoXml Geradas = Resultado ? Resultado.FilhoLocal("NotasGeradas") : TElementoXml();
    if (Geradas)
      for (const TElementoXml& Nota : Geradas.Filhos("NotaFiscalLoteGeradaDTO")) {
        if (const std::string Erro = TextoDoFilho(Nota, "MensagemErro"); !Erro.empty())
          AdicionaErro(Resposta, "", Erro);
        Resposta.NumeroNota = TextoDoFilho(Nota, "Numero");
        Resposta.CodigoVerificacao = TextoDoFilho(Nota, "Autenticador");
        Resposta.Link = Link(Nota);
        TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
        Resumo.NumeroNota = Resposta.NumeroNota;
        Resumo.CodigoVerificacao = Resposta.CodigoVerificacao;
        Resumo.Link = Resposta.Link;
      }
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProvidereGoverneISS::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const std::string& Numero = Resposta.InfCancelamento().NumeroNFSe;
  if (Numero.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  Resposta.XmlEnvio = TMensagemXml()
                          .Campo("eis:", "ChaveAutenticacao", Chave())
                          .Campo("eis:", "Homologacao", Homologacao ? "true" : "false")
                          .Campo("eis:", "NumeroNota", Numero)
                          .Xml();
}

void TVEZuNFSeProvidereGoverneISS::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    LeMensagensRetorno(Doc->Raiz(), Resposta, "CancelarResult");
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
