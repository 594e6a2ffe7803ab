#include "nfse/providers/Bauhaus/Bauhaus.h"

#include "nfse/core/JsonNFSe.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using json = nlohmann::json;

std::string Data(TDateTime Valor) {
  return Valor == 0 ? std::string() : FormatDateTime("yyyy-mm-dd", Valor);
}

// The digits padded on the left with zeros or cut to Tamanho.
std::string AjustaDocumento(const std::string& Digitos, size_t Tamanho) {
  if (Digitos.size() >= Tamanho) return Digitos.substr(0, Tamanho);
  return std::string(Tamanho - Digitos.size(), '0') + Digitos;
}

}  // namespace

// Writer.

bool TNFSeW_Bauhaus::GeraXml() {
  return GravaDocumentoJson(*this, "DadosNota", [this] { return GeraJsonNota(); });
}

TNFSeW_Bauhaus::ojson TNFSeW_Bauhaus::GeraJsonNota() {
  const TNFSe& N = NFSe;
  ojson O;
  O["MunicipioPrestacao"] = InteiroDoTexto(N.Prestador.Endereco.CodigoMunicipio);
  O["NaturezaOperacao"] = InteiroDoTexto(ConverteNaturezaOperacaoParaCodigo(N.NaturezaOperacao));
  O["IssRetido"] = N.Servico.Valores.IssRetido == TnfseSituacaoTributaria::stRetencao ? "S" : "N";
  O["Observacoes"] = N.OutrasInformacoes;
  O["Atividade"] = GeraAtividade();
  O["Prestador"] = GeraPrestador();
  O["Tomador"] = GeraTomador();
  O["Rps"] = GeraRps();
  O["Servicos"] = GeraServicos();
  O["Valores"] = GeraValores();
  return O;
}

TNFSeW_Bauhaus::ojson TNFSeW_Bauhaus::GeraAtividade() {
  ojson O;
  O["Codigo"] = InteiroDoTexto(NFSe.Servico.CodigoTributacaoMunicipio);
  O["CodigoCnae"] = NFSe.Servico.CodigoCnae;
  return O;
}

TNFSeW_Bauhaus::ojson TNFSeW_Bauhaus::GeraPrestador() {
  ojson O;
  O["InscricaoMunicipal"] = SomenteDigitos(NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  return O;
}

TNFSeW_Bauhaus::ojson TNFSeW_Bauhaus::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  const TTipoPessoa Tipo = T.IdentificacaoTomador.Tipo;
  ojson O;
  O["TipoPessoa"] = Tipo == TTipoPessoa::tpPF ? "F" : Tipo == TTipoPessoa::tpPJforaPais ? "E" : "J";
  O["NrDocumento"] = T.IdentificacaoTomador.CpfCnpj;
  O["RazaoSocial"] = T.RazaoSocial;
  O["Endereco"] = GeraEndereco();
  O["Contato"] = GeraContato();
  return O;
}

TNFSeW_Bauhaus::ojson TNFSeW_Bauhaus::GeraEndereco() {
  const TEndereco& E = NFSe.Tomador.Endereco;
  ojson O;
  O["Logradouro"] = E.Endereco;
  O["Numero"] = E.Numero;
  O["Complemento"] = E.Complemento;
  O["Bairro"] = E.Bairro;
  O["Municipio"] = InteiroDoTexto(E.CodigoMunicipio);
  O["Cep"] = InteiroDoTexto(E.CEP);
  return O;
}

TNFSeW_Bauhaus::ojson TNFSeW_Bauhaus::GeraContato() {
  ojson O;
  O["Telefone"] = NFSe.Tomador.Contato.Telefone;
  O["Email"] = NFSe.Tomador.Contato.Email;
  return O;
}

TNFSeW_Bauhaus::ojson TNFSeW_Bauhaus::GeraRps() {
  ojson O;
  O["Numero"] = InteiroDoTexto(NFSe.IdentificacaoRps.Numero);
  O["Serie"] = InteiroDoTexto(NFSe.IdentificacaoRps.Serie);
  O["Tipo"] = 1;
  O["DataEmissao"] = Data(NFSe.DataEmissaoRps);
  return O;
}

TNFSeW_Bauhaus::ojson TNFSeW_Bauhaus::GeraServicos() {
  ojson Lista = ojson::array();
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Itens.Count(); ++I) {
    const TItemServicoCollectionItem& Item = Itens.PegaItem(I);
    ojson O;
    O["Unidade"] = Item.Unidade;
    O["Quantidade"] = ValorJson(Item.Quantidade, 4);
    O["Descricao"] = Item.Descricao;
    O["ValorUnitario"] = ValorJson(Item.ValorUnitario, 4);
    Lista.push_back(std::move(O));
  }
  return Lista;
}

TNFSeW_Bauhaus::ojson TNFSeW_Bauhaus::GeraValores() {
  const TValores& V = NFSe.Servico.Valores;
  const auto Valor = [](double X) { return ValorJson(X, 2); };
  ojson O;
  O["ValorServicos"] = Valor(V.ValorServicos);
  O["ValorDeducoes"] = Valor(V.ValorDeducoes);
  O["ValorOutrasDeducoes"] = 0;
  O["ValorPis"] = Valor(V.ValorPis);
  O["ValorCofins"] = Valor(V.ValorCofins);
  O["ValorInss"] = Valor(V.ValorInss);
  O["ValorIr"] = Valor(V.ValorIr);
  O["ValorCsll"] = Valor(V.ValorCsll);
  O["OutrasRetencoes"] = Valor(V.OutrasRetencoes);
  O["DescontoIncondicionado"] = Valor(V.DescontoIncondicionado);
  O["DescontoCondicionado"] = Valor(V.DescontoCondicionado);
  O["BaseCalculo"] = Valor(V.BaseCalculo);
  O["Aliquota"] = ValorJson(V.Aliquota, 4);
  O["ValorIss"] = Valor(V.ValorIss);
  O["ValorLiquidoNota"] = Valor(V.ValorLiquidoNfse);
  O["ValorTotalTributos"] = Valor(V.ValorTotalTributos);
  O["ValorCredito"] = Valor(NFSe.ValorCredito);
  O["ValorTotalNota"] = Valor(V.ValorLiquidoNfse);
  return O;
}

// Reader.

bool TNFSeR_Bauhaus::LeXml() {
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException("Arquivo Json não carregado.");
  if (Arquivo.find("DadosNfse") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    return LeJsonNfse();
  }
  tpXML = TTipoXmlNFSe::txmlRPS;
  return LeJsonRps();
}

bool TNFSeR_Bauhaus::LeJsonNfse() {
  const json Raiz = json::parse(RetiraAcentos(Arquivo));
  const json* Dados = ObjetoJson(Raiz, "DadosNfse");
  if (!Dados) return false;
  LeDadosNota(*Dados, true);
  LePrestador(*Dados);
  LeTomador(*Dados);
  LeRps(*Dados);
  LeServicos(*Dados);
  return true;
}

bool TNFSeR_Bauhaus::LeJsonRps() {
  const json Raiz = json::parse(RetiraAcentos(Arquivo));
  const json* Dados = ObjetoJson(Raiz, "DadosNota");
  if (!Dados) return false;
  LeDadosNota(*Dados, false);
  LePrestadorRps(*Dados);
  LeTomador(*Dados);
  LeRps(*Dados);
  LeServicos(*Dados);
  return true;
}

void TNFSeR_Bauhaus::LeDadosNota(const json& Dados, bool ModoNfse) {
  TNFSe& N = NFSe;
  N.Servico.CodigoMunicipio = TextoJson(Dados, "MunicipioPrestacao");
  if (!ModoNfse) {
    bool Ok = false;
    const TnfseNaturezaOperacao Natureza =
        ConverteCodigoParaNaturezaOperacao(Ok, TextoJson(Dados, "NaturezaOperacao"));
    if (Ok) N.NaturezaOperacao = Natureza;
    if (const json* Atividade = ObjetoJson(Dados, "Atividade")) {
      N.Servico.CodigoTributacaoMunicipio = TextoJson(*Atividade, "Codigo");
      N.Servico.CodigoCnae = TextoJson(*Atividade, "CodigoCnae");
      N.Servico.ItemListaServico = TextoJson(*Atividade, "CodigoLc116");
    }
  } else {
    N.Numero = TextoJson(Dados, "NumeroNfse");
    N.CodigoVerificacao = TextoJson(Dados, "CodigoValidacao");
    std::string Link = TextoJson(Dados, "LinkNfse");
    TrocaTodos(Link, "&amp;", "&");
    N.Link = Link;
    if (const json* Rps = ObjetoJson(Dados, "Rps")) N.SeriePrestacao = TextoJson(*Rps, "Serie");
    N.DataEmissao = LeDataHoraPorPosicao(TextoJson(Dados, "DataEmissao"));
    N.Competencia = LeDataPorPosicao(TextoJson(Dados, "Competencia"));
    LeCancelamento(Dados);
  }
  N.OutrasInformacoes = RestauraQuebras(TextoJson(Dados, "Observacoes"));
  const json* Valores = ObjetoJson(Dados, "Valores");
  if (!Valores) return;
  TValores& V = N.Servico.Valores;
  V.IssRetido = TextoJson(Dados, "IssRetido") == "N" ? TnfseSituacaoTributaria::stNormal
                                                     : TnfseSituacaoTributaria::stRetencao;
  V.ValorServicos = NumeroJson(*Valores, "ValorServicos");
  V.ValorDeducoes = NumeroJson(*Valores, "ValorDeducoes");
  V.ValorPis = NumeroJson(*Valores, "ValorPis");
  V.ValorCofins = NumeroJson(*Valores, "ValorCofins");
  V.ValorInss = NumeroJson(*Valores, "ValorInss");
  V.ValorIr = NumeroJson(*Valores, "ValorIr");
  V.ValorCsll = NumeroJson(*Valores, "ValorCsll");
  V.OutrasRetencoes = NumeroJson(*Valores, "OutrasRetencoes");
  V.DescontoIncondicionado = NumeroJson(*Valores, "DescontoIncondicionado");
  V.DescontoCondicionado = NumeroJson(*Valores, "DescontoCondicionado");
  V.BaseCalculo = NumeroJson(*Valores, "BaseCalculo");
  V.Aliquota = NumeroJson(*Valores, "Aliquota");
  V.ValorIss = NumeroJson(*Valores, "ValorIss");
  V.ValorTotalTributos = NumeroJson(*Valores, "ValorTotalTributos");
  N.ValorCredito = NumeroJson(*Valores, "ValorCredito");
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  V.ValorLiquidoNfse = V.ValorServicos - (V.RetencoesFederais + V.ValorDeducoes +
                                          V.DescontoCondicionado + V.DescontoIncondicionado +
                                          V.ValorIssRetido);
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

void TNFSeR_Bauhaus::LeCancelamento(const json& Dados) {
  const json* Cancelamento = ObjetoJson(Dados, "Cancelamento");
  if (!Cancelamento) return;
  NFSe.Situacao = static_cast<int32_t>(InteiroDoTexto(TextoJson(Dados, "SituacaoNfse")));
  if (NFSe.Situacao == -8) NFSe.SituacaoNfse = TStatusNFSe::snNormal;
  if (NFSe.Situacao != -2) return;
  NFSe.SituacaoNfse = TStatusNFSe::snCancelado;
  // The reason of the main object, else the cancellation's own.
  std::string Motivo = TextoJson(Dados, "Motivo");
  if (Motivo.empty()) Motivo = TextoJson(*Cancelamento, "Motivo");
  NFSe.MotivoCancelamento = Motivo;
}

void TNFSeR_Bauhaus::LePrestadorRps(const json& Dados) {
  if (const json* Prestador = ObjetoJson(Dados, "Prestador"))
    NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal =
        TextoJson(*Prestador, "InscricaoMunicipal");
}

void TNFSeR_Bauhaus::LePrestador(const json& Dados) {
  const json* Prestador = ObjetoJson(Dados, "Prestador");
  if (!Prestador) return;
  TDadosPrestador& P = NFSe.Prestador;
  P.RazaoSocial = TextoJson(*Prestador, "RazaoSocial");
  P.NomeFantasia = TextoJson(*Prestador, "NomeFantasia");
  P.IdentificacaoPrestador.CpfCnpj = AjustaDocumento(SomenteDigitos(TextoJson(*Prestador, "Cnpj")), 14);
  P.IdentificacaoPrestador.InscricaoMunicipal = TextoJson(*Prestador, "InscricaoMunicipal");
  LeEndereco(*Prestador, P.Endereco);
  LeContato(*Prestador, P.Contato);
}

void TNFSeR_Bauhaus::LeTomador(const json& Dados) {
  const json* Tomador = ObjetoJson(Dados, "Tomador");
  if (!Tomador) return;
  TDadosTomador& T = NFSe.Tomador;
  T.RazaoSocial = TextoJson(*Tomador, "RazaoSocial");
  T.NomeFantasia = TextoJson(*Tomador, "NomeFantasia");
  const std::string Digitos = SomenteDigitos(TextoJson(*Tomador, "NrDocumento"));
  const std::string Tipo = TextoJson(*Tomador, "TipoPessoa");
  const bool Juridica = Tipo == "J" || Tipo == "2";
  T.IdentificacaoTomador.CpfCnpj = AjustaDocumento(Digitos, Juridica ? 14 : 11);
  if (!Juridica) T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPF;
  LeEndereco(*Tomador, T.Endereco);
  LeContato(*Tomador, T.Contato);
  if (T.IdentificacaoTomador.Tipo != TTipoPessoa::tpPF)
    T.IdentificacaoTomador.Tipo = T.Endereco.CodigoMunicipio == NFSe.Prestador.Endereco.CodigoMunicipio
                                      ? TTipoPessoa::tpPJdoMunicipio
                                      : TTipoPessoa::tpPJforaMunicipio;
}

void TNFSeR_Bauhaus::LeEndereco(const json& Parte, TEndereco& Endereco) {
  const json* E = ObjetoJson(Parte, "Endereco");
  if (!E) return;
  Endereco.Endereco = TextoJson(*E, "Logradouro");
  Endereco.Numero = TextoJson(*E, "Numero");
  Endereco.Complemento = TextoJson(*E, "Complemento");
  Endereco.Bairro = TextoJson(*E, "Bairro");
  std::string Codigo = TextoJson(*E, "Municipio");
  // A short code lost the zeros after the state's two digits.
  if (!Codigo.empty() && Codigo.size() < 7)
    Codigo = Codigo.substr(0, 2) +
             PreencheComZerosAEsquerda(InteiroDoTexto(Codigo.size() > 2 ? Codigo.substr(2, 5) : ""), 5);
  Endereco.CodigoMunicipio = Codigo;
  std::string UF;
  LeUFNomeMunicipio(static_cast<int32_t>(InteiroDoTexto(Codigo)), UF, Endereco.xMunicipio);
  if (Endereco.UF.empty()) Endereco.UF = UF;
  Endereco.CEP = TextoJson(*E, "Cep");
}

void TNFSeR_Bauhaus::LeContato(const json& Parte, TContato& Contato) {
  const json* C = ObjetoJson(Parte, "Contato");
  if (!C) return;
  Contato.Telefone = TextoJson(*C, "Telefone");
  Contato.Email = TextoJson(*C, "Email");
}

void TNFSeR_Bauhaus::LeRps(const json& Dados) {
  const json* Rps = ObjetoJson(Dados, "Rps");
  if (!Rps) return;
  NFSe.DataEmissaoRps = LeDataPorPosicao(TextoJson(*Rps, "DataEmissao"));
  NFSe.IdentificacaoRps.Numero = TextoJson(*Rps, "Numero");
  NFSe.IdentificacaoRps.Serie = TextoJson(*Rps, "Serie");
}

void TNFSeR_Bauhaus::LeServicos(const json& Dados) {
  const auto Servicos = Dados.find("Servicos");
  if (Servicos == Dados.end() || !Servicos->is_array()) return;
  for (const json& S : *Servicos) {
    TItemServicoCollectionItem& Item = NFSe.Servico.ItemServico.AdicionaItem();
    Item.Unidade = TextoJson(S, "Unidade");
    Item.Descricao = RestauraQuebras(TextoJson(S, "Descricao"));
    Item.Quantidade = NumeroJson(S, "Quantidade");
    Item.ValorUnitario = ValorJson(NumeroJson(S, "ValorUnitario"), 4);
    Item.ValorTotal = Item.ValorUnitario * Item.Quantidade;
  }
}

}  // namespace NFSe
