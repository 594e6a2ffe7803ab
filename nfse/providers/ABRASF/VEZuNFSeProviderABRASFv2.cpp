#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

#include <exception>

#include "fiscal/core/Auxiliar.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/tables/InteiroEstrito.h"

namespace NFSe {

namespace {

constexpr const char* NameSpaceAbrasf = "http://www.abrasf.org.br/nfse.xsd";

std::string Texto(TElementoXml No, const char* Nome) {
  const TElementoXml Filho = No ? No.FilhoLocal(Nome) : TElementoXml();
  return Filho ? std::string(Filho.Texto()) : std::string();
}

TDateTime Data(TElementoXml No, const char* Nome, TipoCampoXml Codigo) {
  const TElementoXml Filho = No ? No.FilhoLocal(Nome) : TElementoXml();
  const TValorCampoXml V = Filho ? LeConteudoTipado(Filho.Nome(), Filho.Texto(), Codigo)
                                 : LeConteudoTipado("", "", Codigo);
  const auto* D = std::get_if<TDataHoraCampoXml>(&V);
  return D ? D->Valor : 0;
}

// The entries of a list: its children named Mensagem, or the list itself.
void LeListaMensagens(TElementoXml Lista, const std::string& Mensagem,
                      TNFSeWebserviceResponse& Resposta) {
  if (!Lista) return;
  std::vector<TElementoXml> Entradas = Lista.Filhos(Mensagem);
  if (Entradas.empty()) Entradas.push_back(Lista);
  for (const TElementoXml& E : Entradas) {
    const std::string Descricao = Texto(E, "Mensagem");
    if (Descricao.empty()) continue;
    const std::string Codigo = Texto(E, "Codigo");
    TNFSeEventoCollectionItem& Item = Codigo.find("L000") != std::string::npos
                                          ? Resposta.Alertas.AdicionaItem()
                                          : Resposta.Erros.AdicionaItem();
    Item.Codigo = Codigo;
    Item.Descricao = Descricao;
    Item.Correcao = Texto(E, "Correcao");
  }
}

}  // namespace

void TVEZuNFSeProviderABRASFv2::ConfiguraProvedor() {
  TVEZuNFSeXProvider::ConfiguraProvedor();
  FormatoDataRecebimento = tcxDataHora;
  FormatoDataEmissao = tcxDataHora;
  FormatoDataHora = tcxDataHora;

  TConfigGeral& Geral = PegaConfigGeral();
  Geral.Layout = TLayout::loABRASF;
  Geral.ModoEnvio = TModoEnvioNFSe::envLoteSincrono;
  Geral.ConsultaPorFaixaPreencherNumNfseFinal = false;
  TVEZuNFSeXServicosDispobilizados& S = Geral.ServicosDisponibilizados;
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.ConsultarServicoPrestado = S.ConsultarServicoTomado = true;
  S.CancelarNfse = S.SubstituirNfse = true;

  DefineNamespaces(NameSpaceAbrasf);

  TConfigWebServices& WS = PegaConfigWebServices();
  WS.VersaoDados = "2.00";
  WS.VersaoAtrib = "2.00";
  WS.AtribVerLote = "versao";

  TConfigMsgDados& M = PegaConfigMsgDados();
  M.XmlRps.InfElemento = "InfDeclaracaoPrestacaoServico";
  M.XmlRps.DocElemento = "Rps";
  M.DadosCabecalho = MontaCabecalho();
  M.GerarNSLoteRps = false;

  AplicaPerfil();
  if (const TPerfilProvedor* P = Perfil())
    for (const TAjusteEscritor& Ajuste : P->Escritor)
      if (!TNFSeW_ABRASFv2::ExisteAjuste(Ajuste.Nome))
        throw EVEZuNFSeException("ajuste de escritor desconhecido: " + Ajuste.Nome);
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderABRASFv2::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_ABRASFv2>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderABRASFv2::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ABRASFv2>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderABRASFv2::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

void TVEZuNFSeProviderABRASFv2::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                  TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const std::string& E = Params.TagEnvio;
  const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
  if (Modo != TModoEnvioNFSe::envLoteAssincrono && Modo != TModoEnvioNFSe::envLoteSincrono) {
    Resposta.XmlEnvio = "<" + p + E + Params.NameSpace + ">" + Params.Xml + "</" + p + E + ">";
    return;
  }
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  std::string Prestador = "<" + t + "CpfCnpj>" + MontaTagCnpjCpf(Emitente.CNPJ, t) + "</" + t +
                          "CpfCnpj>" + MontaTagInscricaoMunicipal(Emitente.InscMun, t);
  if (PegaConfigMsgDados().GerarPrestadorLoteRps)
    Prestador = "<" + t + "Prestador>" + Prestador + "</" + t + "Prestador>";
  Resposta.XmlEnvio = "<" + p + E + Params.NameSpace + "><" + p + "LoteRps" + Params.NameSpace2 +
                      Params.IdAttr + Params.Versao + "><" + t + "NumeroLote>" +
                      EscapaTextoXml(Resposta.NumeroLote) + "</" + t + "NumeroLote>" +
                      Prestador + "<" + t + "QuantidadeRps>" +
                      std::to_string(Componente().NotasFiscais().Count()) + "</" + t +
                      "QuantidadeRps><" + t + "ListaRps>" + Params.Xml + "</" + t +
                      "ListaRps></" + p + "LoteRps></" + p + E + ">";
}

void TVEZuNFSeProviderABRASFv2::LeMensagensRetorno(TElementoXml No,
                                                   TNFSeWebserviceResponse& Resposta,
                                                   const std::string& ListaNome,
                                                   const std::string& MensagemNome) {
  TElementoXml Lista = No.FilhoLocal(ListaNome);
  if (!Lista) Lista = No.FilhoLocal("MensagemRetorno");
  LeListaMensagens(Lista, MensagemNome, Resposta);
  LeListaMensagens(No.FilhoLocal("ListaMensagemRetornoLote"), MensagemNome, Resposta);
  const TElementoXml Alertas = No.FilhoLocal("ListaMensagemAlertaRetorno");
  if (!Alertas) return;
  std::vector<TElementoXml> Entradas = Alertas.Filhos(MensagemNome);
  if (Entradas.empty()) Entradas.push_back(Alertas);
  for (const TElementoXml& E : Entradas) {
    const std::string Descricao = Texto(E, "Mensagem");
    if (Descricao.empty()) continue;
    TNFSeEventoCollectionItem& Item = Resposta.Alertas.AdicionaItem();
    Item.Codigo = Texto(E, "Codigo");
    Item.Descricao = Descricao;
    Item.Correcao = Texto(E, "Correcao");
  }
}

void TVEZuNFSeProviderABRASFv2::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  // Success is earned by reading the answer to its end.
  Resposta.Sucesso = false;
  try {
    if (Resposta.XmlRetorno.empty()) {
      AdicionaErro(Resposta, "X201", "WebService retornou um XML vazio.");
      return;
    }
    const TArvoreXml Documento = TArvoreXml::Le(Resposta.XmlRetorno);
    const TElementoXml Raiz = Documento.Raiz();
    if (!Raiz) throw EVEZuNFSeException("Arquivo xml vazio.");
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Data = Data(Raiz, "DataRecebimento", FormatoDataRecebimento);
    Resposta.Protocolo = Texto(Raiz, "Protocolo");
    const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
    if (Modo != TModoEnvioNFSe::envLoteSincrono && Modo != TModoEnvioNFSe::envGerarNFSe) {
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      return;
    }
    const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse");
    if (!Lista) {
      AdicionaErro(Resposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
      return;
    }
    LeMensagensRetorno(Lista, Resposta);
    const std::vector<TElementoXml> Notas = Lista.Filhos("CompNfse");
    if (Notas.empty()) {
      AdicionaErro(Resposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    for (const TElementoXml& Comp : Notas) {
      if (!CarregaNFSe(Comp.FilhoLocal("Nfse"), Comp, Resposta, tcxDataHora, true)) return;
      Resposta.CodigoVerificacao =
          Resposta.Resumos.PegaItem(Resposta.Resumos.Count() - 1).CodigoVerificacao;
    }
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, "X999", std::string("Erro de Conexão: ") + E.what());
  }
}

bool TVEZuNFSeProviderABRASFv2::CarregaNFSeRetornada(TElementoXml Nfse, TElementoXml CompNfse,
                                                     TNFSeWebserviceResponse& Resposta) {
  return CarregaNFSe(Nfse, CompNfse, Resposta, FormatoDataEmissao, false);
}

bool TVEZuNFSeProviderABRASFv2::CarregaNFSeRetornadaConsulta(TElementoXml Nfse,
                                                             TElementoXml CompNfse,
                                                             TNFSeConsultaNFSeResponse& Resposta) {
  return CarregaNFSe(Nfse, CompNfse, Resposta, tcxDataHora, false);
}

bool TVEZuNFSeProviderABRASFv2::CarregaNFSe(TElementoXml Nfse, TElementoXml CompNfse,
                                            TNFSeWebserviceResponse& Resposta,
                                            TipoCampoXml FormatoData, bool PorRpsLido) {
  const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
  if (!Inf) return false;
  TElementoXml Declaracao = Inf.FilhoLocal("DeclaracaoPrestacaoServico");
  if (!Declaracao) Declaracao = Inf.FilhoLocal("Rps");
  const TElementoXml InfDeclaracao =
      Declaracao ? Declaracao.FilhoLocal("InfDeclaracaoPrestacaoServico") : TElementoXml();
  if (!InfDeclaracao) return false;

  TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
  Resumo.NumeroNota = Texto(Inf, "Numero");
  Resumo.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
  Resumo.Data = Data(Inf, "DataEmissao", FormatoData);
  const TElementoXml Rps = InfDeclaracao.FilhoLocal("Rps");
  const TElementoXml Identificacao = Rps ? Rps.FilhoLocal("IdentificacaoRps") : TElementoXml();
  Resumo.NumeroRps = Texto(Identificacao, "Numero");
  Resumo.SerieRps = Texto(Identificacao, "Serie");
  Resposta.NumeroNota = Resumo.NumeroNota;
  Resposta.NumeroRps = Resumo.NumeroRps;

  TNotasFiscais& Notas = Componente().NotasFiscais();
  const bool PorRps = PorRpsLido ? !Resumo.NumeroRps.empty()
                                 : TentaLeInteiroEstrito(Resumo.NumeroRps).value_or(0) > 0;
  TNotaFiscal* Nota = PorRps ? Notas.BuscaPorNumeroRps(Resumo.NumeroRps)
                             : Notas.BuscaPorNumeroNFSe(Resumo.NumeroNota);
  TNotaFiscal& Carregada = CarregaNotaXml(Nota, CompNfse.XmlExterno());
  SalvaArquivoNFSe(Carregada);
  Resumo.NomeArq = Carregada.NomeArq;
  return true;
}

}  // namespace NFSe
