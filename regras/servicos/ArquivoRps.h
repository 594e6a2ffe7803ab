#pragma once
// The RPS batch text file of the municipalities that take RPS as a file:
// fixed-width lines written from rows {position, width, format, value} and
// the São Paulo layout (header "1", details "6", trailer "9"). Lines are
// UTF-8 here, one character per position, each ended by CR LF; the file is
// written in Windows-1252.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

// How a field writes its value in its width.
enum class TFormatoRps : uint8_t {
  Texto,     // right-padded with blanks, cut to its first characters
  Digitos,   // the digits 0-9 of the text, left-padded with "0", keeping the last ones
  Numero,    // N(w, d): Decimais implied decimals, "#" when it does not fit
  Zeros,     // Z(w): an integer with leading zeros
  Data,      // yyyymmdd (the empty date 0 as 18991230)
};

struct TCampoRps {
  int Posicao;  // 1-based, each field right after the one before
  int Largura;
  TFormatoRps Formato;
  std::string Texto = {};
  Currency Valor = {};
  int Decimais = 0;
  int64_t Inteiro = 0;
  TDateTime Data = 0;
};

// The fields written one after another; a field not at the position the
// one before ends at is a fault of the layout (std::logic_error).
std::string LinhaRps(std::initializer_list<TCampoRps> Campos);
// N(w, d) alone: the value with d decimals and "." in w + 1 characters
// (w when d = 0), right-aligned, the leading blanks as "0", the "." removed;
// a run of "#" of that width when it does not fit.
std::string NumeroRps(Currency Valor, int Largura, int Decimais);

// An item of the RPS's description.
struct TItemArquivoRps {
  std::string Descricao;
  Currency Quantidade, ValorUnitario, ValorTotal;
  int NumeroPedidoVenda = 0, ItemPedidoCliente = 0;
};

struct TParcelaArquivoRps {
  int Numero = 0, Quantidade = 0;
  TDateTime Vencimento = 0, Baixa = 0;  // Baixa 0: not settled
  Currency Valor;
};

// One service invoice of the batch, as the RPS module reads it.
struct TRpsArquivo {
  int64_t CodigoRps = 0;
  std::string SerieRPS, StatusNota;
  TDateTime DataEmissaoRPS = 0;
  int SituacaoTributariaIss = 0;
  bool ServicoNoMunicipio = false, RetemISS = false;
  int Pais = 1;  // 1: Brazil
  Currency ValorServico, ValorTotalDesconto, PercentualIss, ValorPISRetido, ValorCOFINSRetido, ValorINSS,
      ValorIRRetido, ValorCSLL, ValorTotalImpostos;
  std::string CodigoServico, CNPJ, CPF, InscricaoCCM, InscEstadual, NomeCliente;
  std::string Endereco, Numero, Complemento, Bairro, Cidade, UF, CEP, Email;
  int64_t CodigoMunicipio = 0, CodigoMunicipioServico = 0;
  std::string PedidoCliente, MensagemCalculada, MensagemFiscal, MensagemAdicional;
  // Read by the Barueri layout.
  std::string SerieNotaFiscal, MotivoCancelamento, CondicaoPagamento;
  TDateTime HoraEmissaoRPS = 0, DataEmissao = 0;
  int64_t CodigoNota = 0;
  int CodigoPaisBarueri = 0;
  Currency ValorISS, TotalNotaSaida;
  std::string EnderecoServico, NumeroEndServico, ComplementoEndServico, BairroEndServico, CidadeEndServico,
      UFEndServico, CEPEndServico;
  std::vector<TItemArquivoRps> Itens;
  std::vector<TParcelaArquivoRps> Parcelas;
};

// The company's and the store's settings the lines read.
struct TOpcoesArquivoRps {
  bool SimplesNacional = false;
  bool PedidoVendaNaNFSe = false;
  bool DetalhaValoresItem = false;
  int CasasDecimaisQtde = 2;
};

// The services total of a row: ValorServico - ValorTotalDesconto.
Currency ValorRps(const TRpsArquivo& Rps);

// São Paulo: record 1 of layout 002 with the CCM's digits and the
// selection's dates.
std::string CabecalhoRpsSaoPaulo(const std::string& CCM, TDateTime EmissaoInicial, TDateTime EmissaoFinal);
// The taxation letter of the RPS; the 22/02/2015 boundary is the RPS's
// emission date, so a file written on another day gives the same letter.
char TributacaoRpsSaoPaulo(const TRpsArquivo& Rps, const TOpcoesArquivoRps& Opcoes);
// The description after the 200 blanks: ten blanks, the items, the
// customer's order, the instalments and the messages, "|" between them.
std::string DiscriminacaoRpsSaoPaulo(const TRpsArquivo& Rps, const TOpcoesArquivoRps& Opcoes);
// Record 6 of the RPS.
std::string DetalheRpsSaoPaulo(const TRpsArquivo& Rps, const TOpcoesArquivoRps& Opcoes);
// Record 9: the count of details and the two totals.
std::string RodapeRpsSaoPaulo(int Linhas, Currency TotalServicos, Currency TotalDeducoes);

// Barueri ("PMB002"): the header with the file's identifier (a date and a
// number of up to 3 digits).
std::string CabecalhoRpsBarueri(const std::string& CCM, TDateTime DataIdentificador, int NumeroIdentificador);
// The withheld IR, PIS, COFINS and CSLL of the RPS.
Currency RetencoesRpsBarueri(const TRpsArquivo& Rps);
// The description of the RPS's one service with its messages, retentions
// and tax burden, in lines of up to 76 characters joined by "|"; raises
// (std::runtime_error) for an RPS of no item or several, of more than 13
// lines or of more than 1000 characters.
std::string DiscriminacaoRpsBarueri(const TRpsArquivo& Rps);
// Record 2 of the RPS followed by its retention records (301 IR, 302 PIS,
// 303 COFINS, 304 CSLL, those not 0); Linhas grows by the records written.
std::string DetalheRpsBarueri(const TRpsArquivo& Rps, int& Linhas);
// Record 9: the count of records with the header and the trailer, the
// services total and the retentions total.
std::string RodapeRpsBarueri(int Linhas, Currency TotalServicos, Currency TotalRetencoes);
