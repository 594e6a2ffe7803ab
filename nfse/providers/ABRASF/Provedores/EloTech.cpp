// EloTech: ABRASF 2.03 in its own schema set, every request identifying the
// requester with the emitter's password instead of "Prestador", the RPS
// listing its service items with their deductions, and a cancellation
// answer of its own root.
#include <string>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/LeituraABRASF.h"
#include "nfse/providers/ABRASF/MensagensABRASF.h"
#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/EloTech.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/xml/ArvoreXml.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using namespace RespostaABRASF;

const TPerfilProvedor PerfilEloTech = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Geral.Identificador = "";
  P.Geral.CancPreencherCodVerificacao = true;
  P.Geral.DetalharServico = true;
  TVEZuNFSeXAutenticacao Au;
  Au.RequerLogin = true;
  P.Geral.Autenticacao = Au;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.ConsultarServicoPrestado = S.ConsultarServicoTomado = true;
  S.CancelarNfse = S.SubstituirNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Versoes = {"2.03", "2.03"};
  P.Mensagens.PapelNameSpace = "EloTech";
  P.Mensagens.UsarNumLoteConsLote = true;
  P.Schemas.Todos = "nfse_v2_03.xsd";
  P.Schemas.DaInstalacao = true;
  P.Conversoes = {{TTabelaConversao::tcTipoDeducao, {{1, "M"}, {2, "S"}, {8, "E"}}}};
  P.Escritor = {{"NrOcorrCodigoMunicipio2", 1},
                {"NrOcorrCodigoMunicipio", -1},
                {"NrOcorrCodigoTributacaoMunicipio", -1},
                {"NrOcorrCodigoCnae", -1},
                {"NrOcorrItemListaServico", -1},
                {"NrOcorrResponsavelRetencao", -1},
                {"NrOcorrOptanteSimplesNacional", -1},
                {"NrOcorrValorDeducoes", 1},
                {"NrOcorrDescontoIncondicionado", 1},
                {"NrOcorrDescontoCondicionado", 1},
                {"NrOcorrOutrasRetencoes", 1},
                {"NrOcorrAliquotaPis", 1},
                {"NrOcorrRetidoPis", 1},
                {"NrOcorrAliquotaCofins", 1},
                {"NrOcorrRetidoCofins", 1},
                {"NrOcorrAliquotaInss", 1},
                {"NrOcorrRetidoInss", 1},
                {"NrOcorrAliquotaIr", 1},
                {"NrOcorrRetidoIr", 1},
                {"NrOcorrAliquotaCsll", 1},
                {"NrOcorrRetidoCsll", 1},
                {"NrOcorrInscEstTomador", 0},
                {"NrOcorrValorCpp", 0},
                {"NrOcorrAliquotaCpp", 0},
                {"NrOcorrRetidoCpp", 0},
                {"FormatoItemListaServico", 1},
                {"IdentificarDeclaracao", false}};
  P.Uris = {{"EloTech", TFonteUri::fuSecao, "", "/schemas/iss/nfse_v2_03.xsd"}};
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Dados = {"", TConteudoParte::cpFilhoXml};
  Op.Namespaces = {{"nfse", "EloTech"}};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono"},
      {O::opConsultarLote, "ConsultarLoteRps"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado"},
      {O::opCancelarNFSe, "CancelarNfse"},
      {O::opSubstituirNFSe, "SubstituirNfse"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveEspacosEntreTags(),
                     PassoRemoveDeclaracaoXml(), PassoRemovePrefixosPadrao(),
                     PassoLimpaQuebrasDeLinha()};
  return P;
}();

constexpr size_t MaximoItensEloTech = 10;

}  // namespace

TElementoXml TNFSeW_Elotech203::GeraListaItensServico() {
  TElementoXml Lista = CriaNo("ListaItensServico");
  std::vector<TElementoXml> Nos;
  GeraItensServico(Nos);
  for (TElementoXml& No : Nos) Lista.Adiciona(No);
  return Lista;
}

void TNFSeW_Elotech203::GeraItensServico(std::vector<TElementoXml>& Nos) {
  Nos.clear();
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Itens.Count(); ++I) {
    const TItemServicoCollectionItem& Item = Itens.PegaItem(I);
    TElementoXml No = CriaNo("ItemServico");
    No.Adiciona(AdicionaNo(tcxTexto, "#", "ItemListaServico", 1, 6, 1,
                           FormataItemListaServico(Item.ItemListaServico, FormatoItemListaServico),
                           "Lista Prestação de Serviços"));
    No.Adiciona(AdicionaNo(tcxTexto, "#", "CodigoCnae", 1, 7, 0, Item.CodCnae));
    No.Adiciona(AdicionaNo(tcxTexto, "#", "Descricao", 1, 4000, 0, Item.Descricao));
    No.Adiciona(AdicionaNo(tcxTexto, "#", "Tributavel", 1, 1, 0,
                           Provider->CodificaSimNao(Item.Tributavel)));
    No.Adiciona(AdicionaNo(tcxDecimal2, "#", "Quantidade", 1, 17, 1, Item.Quantidade));
    No.Adiciona(AdicionaNo(tcxDecimal2, "#", "ValorUnitario", 1, 17, 1, Item.ValorUnitario));
    No.Adiciona(AdicionaNo(tcxDecimal2, "#", "ValorDesconto", 1, 17, 1, Item.ValorDesconto));
    No.Adiciona(AdicionaNo(tcxDecimal2, "#", "ValorLiquido", 1, 17, 1, Item.ValorTotal));
    No.Adiciona(GeraDadosDeducao(Item.DadosDeducao));
    Nos.push_back(No);
  }
  ConfereMaximoOcorrencias("#54", "ItemServico", Itens.Count(), MaximoItensEloTech);
}

TElementoXml TNFSeW_Elotech203::GeraDadosDeducao(const TDadosDeducao& Dados) {
  if (Dados.TipoDeducao == TTipoDeducao{}) return {};
  TElementoXml Grupo = CriaNo("DadosDeducao");
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#", "TipoDeducao", 1, 1, 1,
                            Provider->CodificaTipoDeducao(Dados.TipoDeducao)));
  const std::string Documento = CaracteresCpfCnpj(Dados.CpfCnpj);
  if (Documento.size() <= 11)
    Grupo.Adiciona(AdicionaNo(tcxTexto, "#", "Cpf", 11, 11, 1, Documento, "CPF"));
  else
    Grupo.Adiciona(AdicionaNo(tcxTexto, "#", "Cnpj", 14, 14, 1, Documento, "CNPJ(MF)"));
  Grupo.Adiciona(AdicionaNo(tcxTexto, "#", "NumeroNotaFiscalReferencia", 1, 15, 0,
                            Dados.NumeroNotaFiscalReferencia));
  Grupo.Adiciona(
      AdicionaNo(tcxDecimal2, "#", "ValorTotalNotaFiscal", 1, 15, 1, Dados.ValorTotalNotaFiscal));
  Grupo.Adiciona(
      AdicionaNo(tcxDecimal2, "#", "PercentualADeduzir", 1, 15, 0, Dados.PercentualADeduzir));
  Grupo.Adiciona(AdicionaNo(tcxDecimal2, "#", "ValorADeduzir", 1, 15, 0, Dados.ValorADeduzir));
  return Grupo;
}

// The family calls it with the declaration: the list is in its "Servico".
void TNFSeR_EloTech203::LeListaServicos(TElementoXml No) {
  const TElementoXml Servico = No.FilhoLocal("Servico");
  if (const TElementoXml Lista = (Servico ? Servico : No).FilhoLocal("ListaItensServico"))
    LeItensServico(Lista);
}

void TNFSeR_EloTech203::LeItensServico(TElementoXml Lista) {
  TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  const std::string& Quebra = Provider->PegaConfigGeral().QuebradeLinha;
  bool Ok = false;
  for (const TElementoXml No : Lista.Filhos("ItemServico")) {
    TItemServicoCollectionItem& Item = Itens.AdicionaItem();
    Item.ItemListaServico = FormataItemServico(Texto(No, "ItemListaServico"));
    Item.CodCnae = Texto(No, "CodigoCnae");
    Item.Descricao = Texto(No, "Descricao");
    LeituraABRASF::TrocaSemCaixa(Item.Descricao, Quebra, "\r\n");
    Item.Tributavel = Provider->DecodificaSimNao(Ok, Texto(No, "Tributavel"));
    Item.Quantidade = Numero(No, "Quantidade");
    Item.ValorUnitario = Numero(No, "ValorUnitario");
    Item.ValorDesconto = Numero(No, "ValorDesconto");
    Item.ValorTotal = Numero(No, "ValorLiquido");
    if (const TElementoXml Deducao = No.FilhoLocal("DadosDeducao")) LeDadosDeducao(Deducao, Item);
  }
}

void TNFSeR_EloTech203::LeDadosDeducao(TElementoXml No, TItemServicoCollectionItem& Item) {
  bool Ok = false;
  TDadosDeducao& D = Item.DadosDeducao;
  D.TipoDeducao = Provider->DecodificaTipoDeducao(Ok, Texto(No, "TipoDeducao"));
  D.CpfCnpj = Texto(No, "Cnpj");
  if (D.CpfCnpj.empty()) D.CpfCnpj = Texto(No, "Cpf");
  D.NumeroNotaFiscalReferencia = Texto(No, "NumeroNotaFiscalReferencia");
  D.ValorTotalNotaFiscal = Numero(No, "ValorTotalNotaFiscal");
  D.PercentualADeduzir = Numero(No, "PercentualADeduzir");
  D.ValorADeduzir = Numero(No, "ValorADeduzir");
}

std::string TNFSeR_EloTech203::Texto(TElementoXml No, const char* Nome) const {
  return LeituraABRASF::TextoDe(*this, No, Nome);
}

double TNFSeR_EloTech203::Numero(TElementoXml No, const char* Nome) const {
  return LeituraABRASF::NumeroDe(*this, No, Nome, tcxDecimal2);
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderEloTech203::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Elotech203>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderEloTech203::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_EloTech203>(NFSe, this);
}

std::string TVEZuNFSeProviderEloTech203::MontaIdentificacaoRequerente() {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  TMensagemXml M;
  return M.Abre("", "IdentificacaoRequerente")
      .Abre("", "CpfCnpj")
      .Campo("", "Cnpj", CaracteresCpfCnpj(E.CNPJ))
      .Fecha("", "CpfCnpj")
      .Campo("", "InscricaoMunicipal", E.InscMun)
      .Campo("", "Senha", E.WSSenha)
      .Campo("", "Homologa", Homologacao ? "true" : "false")
      .Fecha("", "IdentificacaoRequerente")
      .Xml();
}

std::string TVEZuNFSeProviderEloTech203::DocumentoEmitente(const std::string& t) {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  return Identificacao(E.CNPJ, E.InscMun, t);
}

void TVEZuNFSeProviderEloTech203::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                    TNFSeParamsResponse& Params) {
  const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
  if (Modo != TModoEnvioNFSe::envLoteAssincrono && Modo != TModoEnvioNFSe::envLoteSincrono) {
    TVEZuNFSeProviderABRASFv2::GeraMsgDadosEmite(Resposta, Params);
    return;
  }
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  M.Abre(p, E, Params.NameSpace).Pronto(MontaIdentificacaoRequerente());
  GravaLoteRps(M, Params, Resposta.NumeroLote, DocumentoEmitente(t), Componente().NotasFiscais().Count());
  Resposta.XmlEnvio = M.Fecha(p, E).Xml();
}

void TVEZuNFSeProviderEloTech203::GeraMsgDadosConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  Resposta.XmlEnvio = M.Abre(p, E, Params.NameSpace)
                          .Pronto(MontaIdentificacaoRequerente())
                          .Campo(p, "NumeroLote", Resposta.NumeroLote)
                          .Fecha(p, E)
                          .Xml();
}

void TVEZuNFSeProviderEloTech203::GeraMsgDadosConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  GravaIdentificacaoRps(M.Abre(p, E, Params.NameSpace), Params, Resposta);
  Resposta.XmlEnvio = M.Pronto(MontaIdentificacaoRequerente()).Fecha(p, E).Xml();
}

void TVEZuNFSeProviderEloTech203::GeraMsgDadosConsultaNFSeporFaixa(
    TNFSeConsultaNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  Resposta.XmlEnvio = M.Abre(p, E, Params.NameSpace)
                          .Pronto(MontaIdentificacaoRequerente())
                          .Pronto(Params.Xml)
                          .Campo(p, "Pagina", std::to_string(Resposta.InfConsultaNFSe().Pagina))
                          .Fecha(p, E)
                          .Xml();
}

void TVEZuNFSeProviderEloTech203::GeraMsgDadosConsultaNFSeServicoTomado(
    TNFSeConsultaNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  GeraMsgDadosConsultaNFSeporFaixa(Resposta, Params);
}

void TVEZuNFSeProviderEloTech203::GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                                                          TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  const int Cidade = Componente().Configuracoes().Geral().CodigoMunicipio();
  TMensagemXml M;
  Resposta.XmlEnvio = M.Abre(p, "CancelarNfseEnvio", Params.NameSpace)
                          .Pronto(MontaIdentificacaoRequerente())
                          .Abre(t, "Pedido")
                          .Abre(t, "InfPedidoCancelamento", Params.IdAttr + Params.NameSpace2)
                          .Abre(t, "IdentificacaoNfse")
                          .Campo(t, "Numero", Inf.NumeroNFSe)
                          .Pronto(Params.Serie)
                          .Pronto(DocumentoEmitente(t))
                          .Campo(t, "CodigoMunicipio", std::to_string(Cidade))
                          .Fecha(t, "IdentificacaoNfse")
                          .Campo("", "ChaveAcesso", Utf8::Apara(Inf.ChaveNFSe))
                          .Campo(t, "CodigoCancelamento", Inf.CodigoCancelamento)
                          .Pronto(Params.Motivo)
                          .Fecha(t, "InfPedidoCancelamento")
                          .Fecha(t, "Pedido")
                          .Fecha(p, "CancelarNfseEnvio")
                          .Xml();
}

void TVEZuNFSeProviderEloTech203::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  TrataRetorno(
      Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
      [&](TElementoXml Raiz) {
        Resposta.Sucesso = Resposta.Erros.Count() == 0;
        const TElementoXml Ret = Raiz.FilhoLocal("tcRetCancelamento");
        if (!Ret) {
          CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemRetornoCancelamento);
          return;
        }
        const TElementoXml Canc = Ret.FilhoLocal("NfseCancelamento");
        if (!Canc) {
          CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemNfseCancelamento);
          return;
        }
        const TElementoXml Confirmacao = Canc.FilhoLocal("ConfirmacaoCancelamento");
        if (!Confirmacao) {
          CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemConfirmacaoCancelamento);
          return;
        }
        TRetCancelamento& RetCanc = Resposta.RetCancelamento();
        RetCanc.DataHora = Data(Confirmacao, "DataHora", tcxDataHora);
        const TElementoXml Pedido = Confirmacao.FilhoLocal("Pedido");
        const TElementoXml Inf =
            Pedido ? Pedido.FilhoLocal("InfPedidoCancelamento") : TElementoXml();
        if (!Inf) return;
        TPedidoCancelamento& P = RetCanc.Pedido;
        P.CodigoCancelamento = Texto(Inf, "CodigoCancelamento");
        const TElementoXml Id = Inf.FilhoLocal("IdentificacaoNfse");
        if (!Id) return;
        P.IdentificacaoNfse.Numero = Texto(Id, "Numero");
        if (const TElementoXml CpfCnpj = Id.FilhoLocal("CpfCnpj")) {
          P.IdentificacaoNfse.Cnpj = Texto(CpfCnpj, "Cnpj");
          if (P.IdentificacaoNfse.Cnpj.empty()) P.IdentificacaoNfse.Cnpj = Texto(CpfCnpj, "Cpf");
        } else {
          P.IdentificacaoNfse.Cnpj = Texto(Id, "Cnpj");
        }
        P.IdentificacaoNfse.InscricaoMunicipal = Texto(Id, "InscricaoMunicipal");
        P.IdentificacaoNfse.CodigoMunicipio = Texto(Id, "CodigoMunicipio");
      });
}

// The cancellation kept for the replacement reduced to its "Pedido".
void TVEZuNFSeProviderEloTech203::GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta,
                                                            TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  const std::string Fecho = FechamentoXml("", "Pedido");
  std::string Pedido;
  if (const size_t Inicio = Resposta.PedCanc.find(AberturaXml("", "Pedido")); Inicio != std::string::npos) {
    const size_t Fim = Resposta.PedCanc.find(Fecho, Inicio);
    Pedido =
        Resposta.PedCanc.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim + Fecho.size() - Inicio);
  }
  TMensagemXml M;
  Resposta.XmlEnvio = M.Abre(p, E, Params.NameSpace)
                          .Pronto(MontaIdentificacaoRequerente())
                          .Abre(p, "SubstituicaoNfse", Params.IdAttr)
                          .Pronto(Pedido)
                          .Pronto(Params.Xml)
                          .Fecha(p, "SubstituicaoNfse")
                          .Fecha(p, E)
                          .Xml();
}

void RegistraEloTech(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proEloTech,
                    FabricaDe<TVEZuNFSeProviderEloTech203>(&PerfilEloTech));
}

}  // namespace NFSe
