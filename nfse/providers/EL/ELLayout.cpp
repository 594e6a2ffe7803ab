#include <cmath>
#include <exception>
#include <string>
#include <variant>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/EL/EL.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

constexpr int Req = 1, Opt = 0;
constexpr size_t MaximoServicos = 50;

// The last Largura characters of the text.
std::string Ultimos(const std::string& Texto, size_t Largura) {
  const size_t Tamanho = Utf8::Tamanho(Texto);
  return Tamanho <= Largura ? Texto : Utf8::Copia(Texto, Tamanho - Largura);
}

std::string Indicacao(const std::string& Documento) { return Documento.size() > 11 ? "2" : "1"; }

std::string Texto(TElementoXml Pai, const char* Nome) { return TextoDoFilho(Pai, Nome); }

double Decimal(TElementoXml Pai, const char* Nome, TipoCampoXml Tipo = tcxDecimal2) {
  return DecimalDoFilho(Pai, Nome, Tipo);
}

// The child under the name the service reads, else under the one the writer writes.
std::string TextoOuOutro(TElementoXml Pai, const char* Nome, const char* Outro) {
  return Pai.FilhoLocal(Nome) ? Texto(Pai, Nome) : Texto(Pai, Outro);
}

void LeIdentificacao(TElementoXml No, TIdentificacao& Id) {
  if (!No) return;
  Id.CpfCnpj = Texto(No, "CpfCnpj");
  Id.InscricaoMunicipal = Texto(No, "InscricaoMunicipal");
  Id.InscricaoEstadual = Texto(No, "InscricaoEstadual");
}

void LeEndereco(TElementoXml No, TEndereco& E) {
  if (!No) return;
  E.Endereco = Texto(No, "Logradouro");
  E.Numero = Texto(No, "LogradouroNumero");
  E.Complemento = Texto(No, "LogradouroComplemento");
  E.Bairro = Texto(No, "Bairro");
  E.CodigoMunicipio = Texto(No, "CodigoMunicipio");
  E.UF = Texto(No, "Uf");
  E.CEP = Texto(No, "Cep");
  E.xMunicipio = TextoOuOutro(No, "xMunicipio", "Municipio");
}

void LeContato(TElementoXml No, TContato& C) {
  if (!No) return;
  C.Telefone = Texto(No, "Telefone");
  C.Email = Texto(No, "Email");
}

// A party's group: names, identification, address and contact.
void LeParte(TElementoXml G, const char* GrupoId, TIdentificacao& Id, std::string& RazaoSocial,
             std::string& NomeFantasia, TEndereco& Endereco, TContato& Contato) {
  RazaoSocial = Texto(G, "RazaoSocial");
  NomeFantasia = Texto(G, "NomeFantasia");
  LeIdentificacao(G.FilhoLocal(GrupoId), Id);
  LeEndereco(G.FilhoLocal("Endereco"), Endereco);
  LeContato(G.FilhoLocal("Contato"), Contato);
}

}  // namespace

TDateTime DataHoraDoFilhoEL(TElementoXml Pai, const char* Nome) {
  const std::string Conteudo = Texto(Pai, Nome);
  if (Conteudo.empty()) return 0;
  try {
    return std::get<TDataHoraCampoXml>(LeConteudoTipado(Nome, Conteudo, tcxDataHora)).Valor;
  } catch (const std::exception&) {
    return 0;
  }
}

// Writer.

void TNFSeW_EL::ConfiguraParametros() {
  TNFSeWClass::ConfiguraParametros();
  const bool Formata =
      Provider && Provider->PegaConfigGeral().Params.ExisteParametro("NaoFormatarItemServico");
  FormatoItemListaServico = Formata ? 2 : 4;
  DivAliq100 = true;
}

void TNFSeW_EL::No(TElementoXml Pai, TipoCampoXml Tipo, const char* Tag, int Min, int Max,
                   int Ocorrencias, const TValorCampoXml& Valor, const char* Id,
                   const std::string& Descricao) {
  if (TElementoXml E = AdicionaNo(Tipo, Id, Tag, Min, Max, Ocorrencias, Valor, Descricao))
    Pai.Adiciona(E);
}

bool TNFSeW_EL::GeraXml() {
  ConfiguraParametros();
  if (Provider) PegaOpcoes().QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  const TNFSe& N = NFSe;
  NFSe.InfID.ID = Ultimos(std::string(15, '0') + SomenteDigitos(N.IdentificacaoRps.Numero) +
                              N.IdentificacaoRps.Serie,
                          15);
  TElementoXml Raiz = CriaNo("Rps");
  Documento.DefineRaiz(Raiz);
  No(Raiz, tcxTexto, "Id", 1, 15, Req, N.InfID.ID);
  No(Raiz, tcxTexto, "LocalPrestacao", 1, 1, Req,
     std::string(N.Servico.CodigoMunicipio == N.Prestador.Endereco.CodigoMunicipio ? "2" : "1"));
  No(Raiz, tcxTexto, "IssRetido", 1, 1, Req,
     Provider ? Provider->CodificaSituacaoTributaria(N.Servico.Valores.IssRetido) : "");
  No(Raiz, tcxDataHora, "DataEmissao", 19, 19, Req, TDataHoraCampoXml{N.DataEmissao}, "#1",
     "Data de emissão");
  Raiz.Adiciona(GeraIdentificacaoRps());
  Raiz.Adiciona(GeraDadosPrestador());
  Raiz.Adiciona(GeraDadosTomador());
  if (!N.Intermediario.RazaoSocial.empty() || !N.Intermediario.Identificacao.CpfCnpj.empty())
    Raiz.Adiciona(GeraIntermediarioServico());
  Raiz.Adiciona(GeraServicos());
  Raiz.Adiciona(GeraValores());
  if (!N.RpsSubstituido.Numero.empty()) Raiz.Adiciona(GeraRpsSubstituido());
  No(Raiz, tcxTexto, "Observacao", 1, 255, Opt, N.OutrasInformacoes);
  No(Raiz, tcxTexto, "Status", 1, 1, Req, ConverteSituacaoRpsParaCodigo(N.StatusRps));
  No(Raiz, tcxTexto, "CodigoMunicipioPrestacao", 7, 7, Opt,
     SomenteDigitos(N.Servico.CodigoMunicipio));
  return true;
}

TElementoXml TNFSeW_EL::GeraIdentificacaoRps() {
  const TIdentificacaoRps& Rps = NFSe.IdentificacaoRps;
  TElementoXml G = CriaNo("IdentificacaoRps");
  No(G, tcxTexto, "Numero", 1, 15, Req, SomenteDigitos(Rps.Numero), "#1", "Numero do RPS");
  No(G, tcxTexto, "Serie", 1, 5, Req, Rps.Serie, "#1", "Serie do RPS");
  No(G, tcxTexto, "Tipo", 1, 1, Req, Provider ? Provider->CodificaTipoRps(Rps.Tipo) : "", "#1",
     "Tipo do RPS");
  return G;
}

TElementoXml TNFSeW_EL::GeraIdentificacao(const char* Grupo, const std::string& CpfCnpj,
                                          const std::string& InscricaoMunicipal) {
  const std::string Documento = CaracteresCpfCnpj(CpfCnpj);
  TElementoXml G = CriaNo(Grupo);
  No(G, tcxTexto, "CpfCnpj", 11, 14, Req, Documento);
  No(G, tcxTexto, "IndicacaoCpfCnpj", 1, 1, Req, Indicacao(Documento));
  No(G, tcxTexto, "InscricaoMunicipal", 1, 15, Opt, InscricaoMunicipal);
  return G;
}

TElementoXml TNFSeW_EL::GeraEndereco(const TEndereco& E) {
  TElementoXml G = CriaNo("Endereco");
  No(G, tcxTexto, "LogradouroTipo", 1, 125, Opt, E.TipoLogradouro);
  No(G, tcxTexto, "Logradouro", 1, 125, Opt, E.Endereco);
  No(G, tcxTexto, "LogradouroNumero", 1, 10, Opt, E.Numero);
  No(G, tcxTexto, "LogradouroComplemento", 1, 60, Opt, E.Complemento);
  No(G, tcxTexto, "Bairro", 1, 60, Opt, E.Bairro);
  No(G, tcxTexto, "CodigoMunicipio", 7, 7, Opt, SomenteDigitos(E.CodigoMunicipio));
  No(G, tcxTexto, "Municipio", 1, 100, Opt, E.xMunicipio);
  No(G, tcxTexto, "Uf", 2, 2, Req, E.UF);
  No(G, tcxTexto, "Cep", 8, 8, Opt, SomenteDigitos(E.CEP));
  return G;
}

TElementoXml TNFSeW_EL::GeraContato(const TContato& C) {
  TElementoXml G = CriaNo("Contato");
  No(G, tcxTexto, "Telefone", 1, 11, Opt, SomenteDigitos(C.Telefone));
  No(G, tcxTexto, "Email", 1, 80, Req, C.Email);
  return G;
}

TElementoXml TNFSeW_EL::GeraParte(const char* Grupo, const char* GrupoId,
                                  const TIdentificacao& Id, const std::string& RazaoSocial,
                                  const std::string& NomeFantasia) {
  TElementoXml G = CriaNo(Grupo);
  G.Adiciona(GeraIdentificacao(GrupoId, Id.CpfCnpj, Id.InscricaoMunicipal));
  No(G, tcxTexto, "RazaoSocial", 1, 115, Opt, RazaoSocial);
  No(G, tcxTexto, "NomeFantasia", 1, 115, Opt, NomeFantasia);
  return G;
}

TElementoXml TNFSeW_EL::GeraDadosPrestador() {
  const TDadosPrestador& P = NFSe.Prestador;
  TElementoXml G = GeraParte("DadosPrestador", "IdentificacaoPrestador",
                             P.IdentificacaoPrestador, P.RazaoSocial, P.NomeFantasia);
  const auto SimNao = [&](TnfseSimNao V) {
    return Provider ? Provider->CodificaSimNao(V) : std::string();
  };
  No(G, tcxTexto, "IncentivadorCultural", 1, 1, Req, SimNao(NFSe.IncentivadorCultural));
  No(G, tcxTexto, "OptanteSimplesNacional", 1, 1, Req, SimNao(NFSe.OptanteSimplesNacional));
  No(G, tcxTexto, "NaturezaOperacao", 1, 1, Req,
     ConverteNaturezaOperacaoParaCodigo(NFSe.NaturezaOperacao));
  const std::string Regime =
      Provider ? Provider->CodificaRegimeEspecialTributacao(NFSe.RegimeEspecialTributacao) : "";
  No(G, tcxInteiro, "RegimeEspecialTributacao", 1, 1, Req,
     static_cast<int64_t>(Regime.empty() ? 0 : std::stoi(Regime)));
  G.Adiciona(GeraEndereco(P.Endereco));
  G.Adiciona(GeraContato(P.Contato));
  return G;
}

TElementoXml TNFSeW_EL::GeraDadosTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  TElementoXml G = GeraParte("DadosTomador", "IdentificacaoTomador", T.IdentificacaoTomador,
                             T.RazaoSocial, T.NomeFantasia);
  G.Adiciona(GeraEndereco(T.Endereco));
  G.Adiciona(GeraContato(T.Contato));
  return G;
}

TElementoXml TNFSeW_EL::GeraIntermediarioServico() {
  const TDadosIntermediario& I = NFSe.Intermediario;
  const std::string Documento = CaracteresCpfCnpj(I.Identificacao.CpfCnpj);
  TElementoXml G = CriaNo("IntermediarioServico");
  No(G, tcxTexto, "RazaoSocial", 1, 115, Opt, I.RazaoSocial);
  No(G, tcxTexto, "CpfCnpj", 14, 14, Req, Documento);
  No(G, tcxTexto, "IndicacaoCpfCnpj", 1, 1, Req, Indicacao(Documento));
  No(G, tcxTexto, "InscricaoMunicipal", 1, 15, Opt, I.Identificacao.InscricaoMunicipal);
  return G;
}

TElementoXml TNFSeW_EL::GeraServicos() {
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  TElementoXml G = CriaNo("Servicos");
  for (size_t I = 0; I < Itens.Count(); ++I) {
    const TItemServicoCollectionItem& It = Itens.PegaItem(I);
    TElementoXml S = CriaNo("Servico");
    No(S, tcxTexto, "CodigoCnae", 1, 7, Opt, It.CodCnae, "#");
    No(S, tcxTexto, "CodigoServico116", 1, 5, Req,
       FormataItemListaServico(It.CodLCServ, FormatoItemListaServico), "#");
    No(S, tcxTexto, "CodigoServicoMunicipal", 1, 20, Req, It.CodServ, "#");
    No(S, tcxDecimal2, "Quantidade", 1, 5, Req, It.Quantidade, "#");
    No(S, tcxTexto, "Unidade", 1, 20, Req, It.Unidade, "#");
    No(S, tcxTexto, "Descricao", 1, 255, Req, It.Descricao, "#");
    No(S, FormatoAliq, "Aliquota", 1, 5, Req, NormalizaAliquota(DivAliq100, It.Aliquota), "#");
    No(S, tcxDecimal4, "ValorServico", 1, 15, Req, It.ValorTotal, "#");
    No(S, tcxDecimal4, "ValorIssqn", 1, 15, Req, It.ValorISS, "#");
    No(S, tcxDecimal2, "ValorDesconto", 1, 15, Opt, It.ValorDeducoes, "#");
    G.Adiciona(S);
  }
  ConfereMaximoOcorrencias("#", "Servico", Itens.Count(), MaximoServicos);
  return G;
}

TElementoXml TNFSeW_EL::GeraValores() {
  const TValores& V = NFSe.Servico.Valores;
  TElementoXml G = CriaNo("Valores");
  No(G, tcxDecimal4, "ValorServicos", 1, 15, Req, V.ValorServicos);
  const struct {
    const char* Tag;
    double Valor;
  } Opcionais[] = {{"ValorDeducoes", V.ValorDeducoes},
                   {"ValorPis", V.ValorPis},
                   {"ValorCofins", V.ValorCofins},
                   {"ValorInss", V.ValorInss},
                   {"ValorIr", V.ValorIr},
                   {"ValorCsll", V.ValorCsll},
                   {"ValorIss", V.ValorIss},
                   {"ValorOutrasRetencoes", V.OutrasRetencoes},
                   {"ValorLiquidoNfse", V.ValorLiquidoNfse},
                   {"ValorIssRetido", V.ValorIssRetido},
                   {"OutrosDescontos", V.OutrosDescontos}};
  for (const auto& O : Opcionais) No(G, tcxDecimal4, O.Tag, 1, 15, Opt, O.Valor);
  return G;
}

TElementoXml TNFSeW_EL::GeraRpsSubstituido() {
  const TIdentificacaoRps& R = NFSe.RpsSubstituido;
  TElementoXml G = CriaNo("RpsSubstituido");
  No(G, tcxTexto, "Id", 1, 15, Req,
     CompletaEsquerda(Utf8::Apara(SomenteDigitos(R.Numero) + R.Serie), 15, '0'));
  return G;
}

// Reader.

bool TNFSeR_EL::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  if (Arquivo.find("<Nfse") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeXmlNfse(Raiz);
  } else {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeXmlRps(Raiz);
  }
  Documento.reset();
  return true;
}

void TNFSeR_EL::LeXmlNfse(TElementoXml Raiz) {
  NFSe.SituacaoNfse = TStatusNFSe::snNormal;
  TElementoXml Notas = Raiz.FilhoLocal("notasFiscais");
  if (!Notas) Notas = Raiz.FilhoLocal("nfeRpsNotaFiscal");
  if (Notas) {
    NFSe.Numero = Texto(Notas, "numero");
    NFSe.IdentificacaoRps.Numero = Texto(Notas, "rpsNumero");
  }
  TElementoXml No = Raiz.FilhoLocal("Nfse");
  if (!No) No = Raiz;
  LeCabeca(No);
  NFSe.Link = SemEntidadeEComercial(NFSe.CodigoVerificacao);
  LeIdentificacaoNfse(No);
  LeDadosPrestador(No);
  LeDadosTomador(No);
  // The document's items replace those the note held.
  NFSe.Servico.ItemServico.Clear();
  LeServicos(No);
  LeValores(No);
  LeObservacao(No);
}

void TNFSeR_EL::LeXmlRps(TElementoXml Raiz) {
  LeCabeca(Raiz);
  LeIdentificacaoRps(Raiz);
  LeDadosPrestador(Raiz);
  LeDadosTomador(Raiz);
  LeServicos(Raiz);
  LeValores(Raiz);
}

void TNFSeR_EL::LeCabeca(TElementoXml No) {
  NFSe.CodigoVerificacao = Texto(No, "Id");
  NFSe.DataEmissao = DataHoraDoFilhoEL(No, "DataEmissao");
  NFSe.OutrasInformacoes = RestauraQuebras(Texto(No, "Observacao"));
  bool Ok = false;
  if (const std::string Status = Texto(No, "Status"); !Status.empty())
    NFSe.SituacaoNfse = ConverteCodigoParaSituacaoNFSe(Ok, Status);
  if (Provider)
    NFSe.Servico.Valores.IssRetido = Provider->DecodificaSituacaoTributaria(Ok, Texto(No, "IssRetido"));
}

void TNFSeR_EL::LeIdentificacaoNfse(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("IdentificacaoNfse");
  if (!G) return;
  NFSe.Numero = Texto(G, "Numero");
  NFSe.InfID.ID = NFSe.Numero;
  NFSe.IdentificacaoRps.Numero = Texto(G, "NumeroRps");
  NFSe.IdentificacaoRps.Serie = Texto(G, "Serie");
  bool Ok = false;
  if (Provider) NFSe.IdentificacaoRps.Tipo = Provider->DecodificaTipoRps(Ok, Texto(G, "Tipo"));
}

void TNFSeR_EL::LeIdentificacaoRps(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("IdentificacaoRps");
  if (!G) return;
  NFSe.IdentificacaoRps.Numero = Texto(G, "Numero");
  NFSe.IdentificacaoRps.Serie = Texto(G, "Serie");
  bool Ok = false;
  if (Provider) NFSe.IdentificacaoRps.Tipo = Provider->DecodificaTipoRps(Ok, Texto(G, "Tipo"));
}

void TNFSeR_EL::LeDadosPrestador(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("DadosPrestador");
  if (!G) return;
  bool Ok = false;
  NFSe.NaturezaOperacao = ConverteCodigoParaNaturezaOperacao(Ok, Texto(G, "NaturezaOperacao"));
  if (Provider) {
    NFSe.RegimeEspecialTributacao =
        Provider->DecodificaRegimeEspecialTributacao(Ok, Texto(G, "RegimeEspecialTributacao"));
    NFSe.OptanteSimplesNacional = Provider->DecodificaSimNao(Ok, Texto(G, "OptanteSimplesNacional"));
    NFSe.IncentivadorCultural = Provider->DecodificaSimNao(Ok, Texto(G, "IncentivadorCultural"));
  }
  TDadosPrestador& P = NFSe.Prestador;
  LeParte(G, "IdentificacaoPrestador", P.IdentificacaoPrestador, P.RazaoSocial, P.NomeFantasia,
          P.Endereco, P.Contato);
}

void TNFSeR_EL::LeDadosTomador(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("DadosTomador");
  if (!G) return;
  TDadosTomador& T = NFSe.Tomador;
  LeParte(G, "IdentificacaoTomador", T.IdentificacaoTomador, T.RazaoSocial, T.NomeFantasia,
          T.Endereco, T.Contato);
}

void TNFSeR_EL::LeServicos(TElementoXml No) {
  const TElementoXml Grupo = No.FilhoLocal("Servicos");
  std::vector<TElementoXml> Itens;
  if (Grupo) Itens = Grupo.Filhos("Servico");
  if (Itens.empty()) Itens = No.Filhos("Servicos");
  TDadosServico& S = NFSe.Servico;
  for (const TElementoXml& E : Itens) {
    const std::string Codigo = Texto(E, "CodigoServico116");
    S.ItemListaServico = FormataItemServico(SomenteDigitos(Codigo));
    S.xItemListaServico = DescricaoItemServico(S.ItemListaServico);
    S.CodigoCnae = Texto(E, "CodigoCnae");
    TItemServicoCollectionItem& It = S.ItemServico.AdicionaItem();
    It.CodLCServ = Codigo;
    It.CodServ = Texto(E, "CodigoServicoMunicipal");
    It.CodCnae = S.CodigoCnae;
    It.Quantidade = Decimal(E, "Quantidade", tcxDecimal4);
    It.Unidade = Texto(E, "Unidade");
    It.ValorUnitario = Decimal(E, "ValorServico");
    It.Descricao = RestauraQuebras(Texto(E, "Descricao"));
    It.Aliquota = Decimal(E, "Aliquota", tcxDecimal4);
    It.ValorISS = Decimal(E, "ValorIssqn", tcxDecimal4);
    It.ValorTotal = std::round(It.Quantidade * It.ValorUnitario * 100) / 100;
  }
}

void TNFSeR_EL::LeValores(TElementoXml No) {
  const TElementoXml G = No.FilhoLocal("Valores");
  if (!G) return;
  TValores& V = NFSe.Servico.Valores;
  V.ValorServicos = Decimal(G, "ValorServicos");
  V.ValorIss = Decimal(G, "ValorIss");
  V.ValorLiquidoNfse = Decimal(G, "ValorLiquidoNfse");
  V.ValorDeducoes = Decimal(G, "ValorDeducoes");
  V.ValorPis = Decimal(G, "ValorPis");
  V.ValorCofins = Decimal(G, "ValorCofins");
  V.ValorInss = Decimal(G, "ValorInss");
  V.ValorIr = Decimal(G, "ValorIr");
  V.ValorCsll = Decimal(G, "ValorCsll");
  V.ValorIssRetido = Decimal(G, "ValorIssRetido");
  V.OutrosDescontos = Decimal(G, "OutrosDescontos");
  V.OutrasRetencoes = Decimal(G, G.FilhoLocal("OutrasRetencoes") ? "OutrasRetencoes"
                                                                 : "ValorOutrasRetencoes");
  V.BaseCalculo = V.ValorServicos - V.ValorDeducoes;
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

// A nested "Observacao" holds the remark of an NFS-e; a plain one stays as read.
void TNFSeR_EL::LeObservacao(TElementoXml No) {
  const TElementoXml Observacao = No.FilhoLocal("Observacao");
  if (!Observacao) return;
  if (const TElementoXml Interna = Observacao.FilhoLocal("Observacao"))
    NFSe.OutrasInformacoes = RestauraQuebras(Utf8::Apara(Interna.Texto()));
}

}  // namespace NFSe
