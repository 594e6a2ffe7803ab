#pragma once
// The REDF files of paper invoices of models 1 and 1A: pipe-delimited
// records 10, 20, 30, 40, 50, 60 and 90, an inclusion file with every invoice
// and, when some are cancelled, a cancellation file with those alone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

struct TItemREDF {
  std::string CodigoProduto, Descricao, CodigoNatureza, Ncm, Unidade;
  TDecimal Quantidade, ValorUnitario;
  int Origem = 0, SituacaoIcms = 0;
  TDecimal AliquotaIcms, AliquotaIpi, ValorIpi;
};
struct TParcelaREDF {
  std::string Documento;
  TDecimal Valor;
  TDateTime Vencimento = 0;
};
// A CFOP of the invoice with the goods total of its items.
struct TNaturezaREDF {
  std::string Cfop;
  TDecimal Total;
};

struct TNotaREDF {
  std::string DescricaoNaturezas, Serie;
  int64_t Numero = 0;
  TDateTime Emissao = 0, Saida = 0, HoraSaida = 0;
  std::string EntradaSaida;
  std::string Cnpj, Cpf, Nome, Endereco, NumeroEndereco, Complemento, Bairro, Cidade, Uf, Cep, InscEstadual;
  int Pais = 0;
  std::string NomePais, Status, MotivoCancelamento;
  TDecimal BaseIcms, TotalIcms, BaseIcmsSt, ValorIcmsSt, TotalMercadorias, ValorServico, Frete, Seguro, Desconto,
      TotalIpi, Despesas, TotalNota, PercentualIss, ValorIss;
  int TipoFrete = 0;
  std::string CnpjTransportadora, CpfTransportadora, NomeTransportadora, IETransportadora, EnderecoTransportadora,
      NumeroTransportadora, ComplementoTransportadora, CidadeTransportadora, EstadoTransportadora, Placa, UfPlaca;
  TDecimal Volumes;
  std::string Especie, Marca, NumeracaoVolumes;
  TDecimal PesoLiquido, PesoBruto;
  std::string MensagemAdicional, MensagemFiscal, MensagemCalculada;
  std::vector<TItemREDF> Itens;
  std::vector<TParcelaREDF> Parcelas;    // in due-date order
  std::vector<TNaturezaREDF> Naturezas;  // in ascending total order
};

enum class TMensagensREDF { Todas, Nenhuma, SoFiscal, SoNaoFiscal };

struct TOpcoesREDF {
  char Operacao = 'I';  // "I" inclusion, "R" rectification
  bool Registro60 = true;
  TMensagensREDF Mensagens = TMensagensREDF::SoFiscal;
};

std::string Registro10REDF(const std::string& Cnpj, TDateTime Primeira, TDateTime Ultima);
// Operacao "C" writes the cancellation reason.
std::string Registro20REDF(const TNotaREDF& N, char Operacao, const std::string& Ccm);
std::vector<std::string> Registros30REDF(const TNotaREDF& N);
std::string Registro40REDF(const TNotaREDF& N);
std::string Registro50REDF(const TNotaREDF& N);
std::optional<std::string> Registro60REDF(const TNotaREDF& N, TMensagensREDF Mensagens);

struct TContagemREDF {
  int64_t R20 = 0, R30 = 0, R40 = 0, R50 = 0, R60 = 0;
};
std::string Registro90REDF(const TContagemREDF& C);

// The lines of both files (no cancellation file when no invoice is
// cancelled), the invoices in series and number order.
struct TArquivosREDF {
  std::vector<std::string> Inclusao, Cancelamento;
  TContagemREDF Contagem;
  int64_t Canceladas = 0;
};
TArquivosREDF GeraREDF(const std::string& Cnpj, const std::string& Ccm, std::vector<TNotaREDF> Notas,
                       const TOpcoesREDF& Opcoes);

// "Arquivo REDF gerado com sucesso !" with its count lines.
std::string MensagemREDF(const TArquivosREDF& A);
