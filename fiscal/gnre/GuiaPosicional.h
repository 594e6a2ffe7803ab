#pragma once
// The positional lines of the GNRE lot result (layout 1.00), which are also
// the lines of the guide text files: "0" header, "1" guide, "2" rejection
// reason. Positions count characters from 1.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Currency.h"

struct TInfoCabec {
  int TipoIdCabecalho = 0;
  std::string IdCabecalho;
  std::string NumeroCabecalho;
  int SituacaoCabecalho = 0;  // 9: not valid for payment
};

// The fields a result guide and a returned guide share.
struct TDadosGuia {
  int Identificador = 0;
  int SequencialGuia = 0;
  std::string SituacaoGuia;  // "0": guide generated
  std::string UFFavorecida;
  int CodReceita = 0;
  int TipoDocEmitente = 0;  // 1 CPF, 2 CNPJ, 3 state registration
  std::string DocEmitente;
  std::string RazaoSocialEmitente;
  std::string EnderecoEmitente;
  std::string MunicipioEmitente;
  std::string UFEmitente;
  std::string CEPEmitente;
  std::string TelefoneEmitente;
  int TipoDocDestinatario = 0;
  std::string DocDestinatario;
  std::string MunicipioDestinatario;
  std::string Produto;
  std::string NumDocOrigem;
  std::string Convenio;
  std::string InfoComplementares;
  std::string DataVencimento;       // DDMMYYYY
  std::string DataLimitePagamento;  // DDMMYYYY, "00000000" for none
  std::string PeriodoReferencia;
  std::string MesAnoReferencia;  // MMYYYY
  int Parcela = 0;
  Currency ValorPrincipal;
  Currency AtualizacaoMonetaria;
  Currency Juros;
  Currency Multa;
  std::string RepresentacaoNumerica;  // the typeable line, 48 digits
  std::string CodigoBarras;           // 44 digits
  int Indicador1071 = 0;
  std::string NumeroControle;
  std::string IdentificadorGuia;
  int Indicador1098 = 0;
  std::string Complemento1099;
  std::string tipoGnre;
  Currency ValorTotal;
};

struct TRejeicaoGuia {
  int Identificador = 0;
  int SequencialGuia = 0;
  std::string NomeCampo;
  int CodigoMotivo = 0;
  std::string DescricaoMotivo;
};

// A field that is not a number raises EConvertError. Money fields are 15
// digits of cents.
void LeCabecalhoPosicional(std::string_view Linha, TInfoCabec& Cabecalho);
// The 16-character documents are kept whole, trimmed.
void LeGuiaPosicional(std::string_view Linha, TDadosGuia& Guia);
void LeRejeicaoPosicional(std::string_view Linha, TRejeicaoGuia& Rejeicao);
// Characters Inicio (from 1) to Inicio + Tamanho - 1 of the line, as they stand.
std::string TrechoPosicional(std::string_view Linha, size_t Inicio, size_t Tamanho);
