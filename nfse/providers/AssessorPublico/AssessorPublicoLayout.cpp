#include <string>
#include <variant>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/AssessorPublico/AssessorPublico.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

const char* const IdElemento = "#1";

// The date of Data ("dd/mm/yyyy") with the time of Hora ("hh:nn:ss"); 0
// without a date.
TDateTime DataComHora(TElementoXml No, const char* Data, const char* Hora) {
  const TDateTime Dia = DataDoFilho(No, Data);
  if (Dia == 0) return 0;
  const TValorCampoXml Valor = LeConteudoTipado(Hora, TextoDoFilho(No, Hora), TipoCampoXml::Hora);
  const TDataHoraCampoXml* Momento = std::get_if<TDataHoraCampoXml>(&Valor);
  return Dia + (Momento ? Momento->Valor : 0);
}

int32_t Inteiro(TElementoXml No, const char* Nome) {
  const TValorCampoXml Valor =
      LeConteudoTipado(Nome, TextoDoFilho(No, Nome), TipoCampoXml::Inteiro);
  const int32_t* Numero = std::get_if<int32_t>(&Valor);
  return Numero ? *Numero : 0;
}

}  // namespace

// Writer.

void TNFSeW_AssessorPublico::Texto(TElementoXml Pai, const char* Tag, int Max,
                                   const std::string& Valor) {
  if (TElementoXml E = AdicionaNo(tcxTexto, IdElemento, Tag, 1, Max, 1, Valor)) Pai.Adiciona(E);
}

void TNFSeW_AssessorPublico::Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo,
                                     int Max, double Valor) {
  if (TElementoXml E = AdicionaNo(Tipo, IdElemento, Tag, 1, Max, 1, Valor)) Pai.Adiciona(E);
}

void TNFSeW_AssessorPublico::Retencao(TElementoXml Pai, const char* Tag, const char* TagRetido,
                                      double Valor) {
  Decimal(Pai, Tag, tcxDecimal2, 15, Valor);
  if (Valor > 0) Texto(Pai, TagRetido, 1, "S");
}

bool TNFSeW_AssessorPublico::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = '.';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("NOTA");
  Documento.DefineRaiz(Raiz);
  const TNFSe& N = NFSe;
  const TDadosServico& S = N.Servico;
  const TValores& V = S.Valores;
  const TDadosTomador& T = N.Tomador;

  Texto(Raiz, "LOTE", 15, N.NumeroLote);
  Texto(Raiz, "SEQUENCIA", 15, N.IdentificacaoRps.Numero);
  Texto(Raiz, "DATAEMISSAO", 10,
        N.DataEmissao == 0 ? std::string() : FormatDateTime("dd/mm/yyyy", N.DataEmissao));
  if (TElementoXml E = AdicionaNo(tcxHora, IdElemento, "HORAEMISSAO", 1, 10, 1,
                                  TDataHoraCampoXml{N.DataEmissao}))
    Raiz.Adiciona(E);
  const std::string Incidencia = std::to_string(S.MunicipioIncidencia);
  const bool Dentro = Incidencia == S.CodigoMunicipio;
  Texto(Raiz, "LOCAL", 1, Dentro ? "D" : "F");
  if (!Dentro) {
    Texto(Raiz, "UFFORA", 2, S.UFPrestacao);
    Texto(Raiz, "MUNICIPIOFORA", 7, Incidencia);
  }
  if (TElementoXml E = AdicionaNo(tcxInteiro, IdElemento, "SITUACAO", 1, 4, 1, N.Situacao))
    Raiz.Adiciona(E);
  Texto(Raiz, "RETIDO", 1, V.IssRetido == TnfseSituacaoTributaria::stRetencao ? "S" : "N");
  Texto(Raiz, "ATIVIDADE", 10, S.CodigoCnae);
  Decimal(Raiz, "ALIQUOTAAPLICADA", tcxDecimal2, 5, V.Aliquota);
  Decimal(Raiz, "DEDUCAO", tcxDecimal2, 15, V.ValorDeducoes);
  Decimal(Raiz, "IMPOSTO", tcxDecimal2, 15, V.ValorOutrasRetencoes);
  Decimal(Raiz, "RETENCAO", tcxDecimal2, 15, V.ValorIssRetido);
  Texto(Raiz, "OBSERVACAO", 1000, S.Discriminacao);
  Texto(Raiz, "CPFCNPJ", 14, T.IdentificacaoTomador.CpfCnpj);
  Texto(Raiz, "RGIE", 14, T.IdentificacaoTomador.InscricaoEstadual);
  Texto(Raiz, "NOMERAZAO", 60, T.RazaoSocial);
  Texto(Raiz, "NOMEFANTASIA", 60, T.NomeFantasia);
  Texto(Raiz, "MUNICIPIO", 7, T.Endereco.CodigoMunicipio);
  Texto(Raiz, "BAIRRO", 60, T.Endereco.Bairro);
  Texto(Raiz, "CEP", 10, T.Endereco.CEP);
  Texto(Raiz, "PREFIXO", 10, T.Endereco.TipoLogradouro);
  Texto(Raiz, "LOGRADOURO", 60, T.Endereco.Endereco);
  Texto(Raiz, "COMPLEMENTO", 60, T.Endereco.Complemento);
  Texto(Raiz, "NUMERO", 10, T.Endereco.Numero);
  Texto(Raiz, "EMAIL", 100, T.Contato.Email);
  Texto(Raiz, "DENTROPAIS", 1, "S");
  Retencao(Raiz, "PIS", "RETPIS", V.ValorPis);
  Retencao(Raiz, "COFINS", "RETCOFINS", V.ValorCofins);
  Retencao(Raiz, "INSS", "RETINSS", V.ValorInss);
  Retencao(Raiz, "IR", "RETIR", V.ValorIr);
  Retencao(Raiz, "CSLL", "RETCSLL", V.ValorCsll);

  TElementoXml Servicos = CriaNo("SERVICOS");
  Raiz.Adiciona(Servicos);
  for (size_t I = 0; I < S.ItemServico.Count(); ++I) {
    const TItemServicoCollectionItem& Item = S.ItemServico.PegaItem(I);
    TElementoXml Servico = CriaNo("SERVICO");
    Texto(Servico, "DESCRICAO", 60, Item.Descricao);
    Decimal(Servico, "VALORUNIT", tcxDecimal2, 15, Item.ValorUnitario);
    Decimal(Servico, "QUANTIDADE", tcxDecimal4, 10, Item.Quantidade);
    Decimal(Servico, "DESCONTO", tcxDecimal2, 10, Item.ValorDesconto);
    Servicos.Adiciona(Servico);
  }
  ConfereMaximoOcorrencias("#54", "SERVICO", S.ItemServico.Count(), 10);
  return true;
}

// Reader.

bool TNFSeR_AssessorPublico::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  TElementoXml Nota = Raiz.FilhoLocal("NOTA");
  if (!Nota && Raiz.NomeLocal() == "NOTA") Nota = Raiz;
  if (Nota && Nota.FilhoLocal("COD")) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeXmlNfse(Raiz);
  } else {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeXmlRps(Raiz);
  }
  return true;
}

bool TNFSeR_AssessorPublico::LeXmlNfse(TElementoXml Raiz) {
  TElementoXml No = Raiz.FilhoLocal("NOTA");
  if (!No) No = Raiz;
  NFSe.Link = SemEntidadeEComercial(TextoDoFilho(No, "LINK"));
  NFSe.NumeroLote = TextoDoFilho(No, "LOTE");
  NFSe.Numero = TextoDoFilho(No, "COD");
  NFSe.Situacao = Inteiro(No, "SITCOD");
  NFSe.InfID.ID = NFSe.Numero;
  NFSe.IdentificacaoRps.Numero = TextoDoFilho(No, "SEQUENCIA");
  NFSe.CodigoVerificacao = TextoDoFilho(No, "RPS");
  const int32_t Ano = Inteiro(No, "ANOCOMP"), Mes = Inteiro(No, "MESCOMP");
  NFSe.Competencia = 0;
  if (Ano > 0 && Mes >= 1 && Mes <= 12) NFSe.Competencia = EncodeDate(Ano, Mes, 1);
  NFSe.DataEmissao = DataComHora(No, "DATA", "HORA");
  NFSe.OptanteSimplesNacional =
      TextoDoFilho(No, "PRESTSUPERSIMP") == "S" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  NFSe.OutrasInformacoes = RestauraQuebras(TextoDoFilho(No, "OBSSERVICO"));

  TDadosServico& S = NFSe.Servico;
  S.ItemListaServico = TextoDoFilho(No, "ATIVCOD");
  S.xItemListaServico = TextoDoFilho(No, "ATIVDESC");
  S.CodigoMunicipio = TextoDoFilho(No, "TOMMUNICIPIOCOD");
  S.MunicipioIncidencia = Inteiro(No, "TOMMUNICIPIOCOD");

  TValores& V = S.Valores;
  const std::string Retido = TextoDoFilho(No, "RETIDO");
  if (Retido == "N") V.IssRetido = TnfseSituacaoTributaria::stNormal;
  if (Retido == "S") V.IssRetido = TnfseSituacaoTributaria::stRetencao;
  V.BaseCalculo = DecimalDoFilho(No, "BASECALC");
  V.ValorServicos = DecimalDoFilho(No, "VALORTOTALSERVICOS");
  V.ValorIss = DecimalDoFilho(No, "IMPOSTO");
  V.ValorDeducoes = DecimalDoFilho(No, "DEDUCAO");
  V.ValorOutrasRetencoes = DecimalDoFilho(No, "RETENCAO");
  V.ValorPis = DecimalDoFilho(No, "PIS");
  V.ValorCofins = DecimalDoFilho(No, "COFINS");
  V.ValorInss = DecimalDoFilho(No, "INSS");
  V.ValorIr = DecimalDoFilho(No, "IR");
  V.ValorCsll = DecimalDoFilho(No, "CSLL");
  V.ValorIssRetido = DecimalDoFilho(No, "RETENCAO");
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  for (const char* Outro : {"ICMS", "IOF", "CIDE", "OUTROSTRIBUTOS", "OUTRASRETENCOES", "IPI"})
    V.OutrasRetencoes += DecimalDoFilho(No, Outro);
  V.Aliquota = DecimalDoFilho(No, "ALIQUOTA", tcxDecimal4);

  TDadosPrestador& P = NFSe.Prestador;
  P.RazaoSocial = P.NomeFantasia = TextoDoFilho(No, "PRESTNOMERAZAO");
  P.IdentificacaoPrestador.CpfCnpj = TextoDoFilho(No, "PRESTCPFCNPJ");
  P.IdentificacaoPrestador.InscricaoMunicipal = TextoDoFilho(No, "PRESTCODMOBILIARIO");
  P.Endereco.Endereco =
      TextoDoFilho(No, "PRESTPREFIXODESC") + " " + TextoDoFilho(No, "PRESTLOGDESC");
  P.Endereco.Numero = TextoDoFilho(No, "PRESTNUMERO");
  P.Endereco.Bairro = TextoDoFilho(No, "PRESTBAIRRODESC");
  P.Endereco.CodigoMunicipio = TextoDoFilho(No, "PRESTMUNICIPIOCOD");
  P.Endereco.xMunicipio = TextoDoFilho(No, "PRESTMUNICIPIODESC");
  P.Endereco.UF = TextoDoFilho(No, "PRESTMUNICIPIOUF");
  P.Endereco.CEP = TextoDoFilho(No, "PRESTCEP");

  TDadosTomador& T = NFSe.Tomador;
  T.RazaoSocial = TextoDoFilho(No, "TOMNOMERAZAO");
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(No, "TOMCPFCNPJ");
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(No, "TOMINSCRICAOMUN");
  T.Endereco.Endereco = TextoDoFilho(No, "TOMPREFIXODESC") + " " + TextoDoFilho(No, "TOMLOGDESC");
  T.Endereco.Numero = TextoDoFilho(No, "TOMNUMERO");
  T.Endereco.Bairro = TextoDoFilho(No, "TOMBAIRRODESC");
  T.Endereco.CodigoMunicipio = TextoDoFilho(No, "TOMMUNICIPIOCOD");
  T.Endereco.xMunicipio = TextoDoFilho(No, "TOMMUNICIPIODESC");
  T.Endereco.UF = TextoDoFilho(No, "TOMMUNICIPIOUF");
  T.Endereco.CEP = TextoDoFilho(No, "TOMCEP");

  if (const TElementoXml Servicos = Raiz.FilhoLocal("SERVICOS")) {
    S.ItemServico.Clear();
    for (const TElementoXml& Servico : Servicos.Filhos("SERVICO")) {
      TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
      Item.CodServ = TextoDoFilho(Servico, "CODIGO");
      Item.Descricao = RestauraQuebras(TextoDoFilho(Servico, "DESCRICAO"));
      Item.Quantidade = DecimalDoFilho(Servico, "QUANTIDADE", tcxDecimal4);
      Item.ValorUnitario = DecimalDoFilho(Servico, "VALOR");
      Item.ValorDesconto = DecimalDoFilho(Servico, "DESCONTO");
      Item.ValorTotal = Item.Quantidade * Item.ValorUnitario;
      Item.Tributavel = TnfseSimNao::snSim;
    }
  }
  V.ValorLiquidoNfse = V.ValorServicos - (V.ValorDeducoes + V.DescontoCondicionado +
                                          V.DescontoIncondicionado + V.ValorIssRetido);
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  return true;
}

bool TNFSeR_AssessorPublico::LeXmlRps(TElementoXml Raiz) {
  NFSe.NumeroLote = TextoDoFilho(Raiz, "LOTE");
  NFSe.IdentificacaoRps.Numero = TextoDoFilho(Raiz, "SEQUENCIA");
  NFSe.DataEmissao = DataComHora(Raiz, "DATAEMISSAO", "HORAEMISSAO");
  NFSe.Situacao = Inteiro(Raiz, "SITUACAO");

  TDadosServico& S = NFSe.Servico;
  S.ItemListaServico = TextoDoFilho(Raiz, "ATIVIDADE");
  S.Discriminacao = RestauraQuebras(TextoDoFilho(Raiz, "OBSERVACAO"));
  LeItensDiscriminacao();

  TValores& V = S.Valores;
  V.IssRetido = TextoDoFilho(Raiz, "RETIDO") == "S" ? TnfseSituacaoTributaria::stRetencao
                                                     : TnfseSituacaoTributaria::stNormal;
  V.Aliquota = DecimalDoFilho(Raiz, "ALIQUOTAAPLICADA");
  V.ValorDeducoes = DecimalDoFilho(Raiz, "DEDUCAO");
  V.ValorOutrasRetencoes = DecimalDoFilho(Raiz, "IMPOSTO");
  V.ValorIssRetido = DecimalDoFilho(Raiz, "RETENCAO");
  V.ValorPis = DecimalDoFilho(Raiz, "PIS");
  V.ValorCofins = DecimalDoFilho(Raiz, "COFINS");
  V.ValorInss = DecimalDoFilho(Raiz, "INSS");
  V.ValorIr = DecimalDoFilho(Raiz, "IR");
  V.ValorCsll = DecimalDoFilho(Raiz, "CSLL");

  TDadosTomador& T = NFSe.Tomador;
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(Raiz, "CPFCNPJ");
  T.IdentificacaoTomador.InscricaoEstadual = TextoDoFilho(Raiz, "RGIE");
  T.RazaoSocial = TextoDoFilho(Raiz, "NOMERAZAO");
  T.NomeFantasia = TextoDoFilho(Raiz, "NOMEFANTASIA");
  T.Endereco.CodigoMunicipio = TextoDoFilho(Raiz, "MUNICIPIO");
  T.Endereco.Bairro = TextoDoFilho(Raiz, "BAIRRO");
  T.Endereco.CEP = TextoDoFilho(Raiz, "CEP");
  T.Endereco.TipoLogradouro = TextoDoFilho(Raiz, "PREFIXO");
  T.Endereco.Endereco = TextoDoFilho(Raiz, "LOGRADOURO");
  T.Endereco.Complemento = TextoDoFilho(Raiz, "COMPLEMENTO");
  T.Endereco.Numero = TextoDoFilho(Raiz, "NUMERO");
  T.Contato.Email = TextoDoFilho(Raiz, "EMAIL");

  if (const TElementoXml Servicos = Raiz.FilhoLocal("SERVICOS")) {
    S.ItemServico.Clear();
    for (const TElementoXml& Servico : Servicos.Filhos("SERVICO")) {
      TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
      Item.Descricao = RestauraQuebras(TextoDoFilho(Servico, "DESCRICAO"));
      Item.ValorUnitario = DecimalDoFilho(Servico, "VALORUNIT");
      Item.Quantidade = DecimalDoFilho(Servico, "QUANTIDADE", tcxDecimal4);
      Item.ValorTotal = Item.Quantidade * Item.ValorUnitario;
      Item.ValorDesconto = DecimalDoFilho(Servico, "DESCONTO");
    }
  }
  return true;
}

}  // namespace NFSe
