#pragma once
// The fixed-width files the Folli bookkeeping system imports: the invoice
// files (a header line per invoice, then a line per item or one service
// line), the product file and the customer and supplier files with the list
// of entities left out for want of a CNPJ or CPF.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

struct TItemNotaFolli {
  int64_t Grade = 0;
  int TipoProduto = 0;
  std::string NaturezaFiscal;
  TDecimal Quantidade, PesoBruto, ValorTotal, BaseIcms, AliquotaIcms, ValorIcms, BaseIpi, AliquotaIpi, ValorIpi;
  std::string TipoTributacaoIcms, TipoTributacaoIpi;  // "T" taxed, "I" exempt, "O" other
};

// Which table an invoice comes from and which file it goes to.
enum class TOrigemNotaFolli {
  Recebida,        // received invoice, entry file
  EntradaPropria,  // the company's own entry invoice, entry file
  Saida            // the company's outgoing invoice, exit file
};

struct TNotaFolli {
  TOrigemNotaFolli Origem = TOrigemNotaFolli::Saida;
  // An empty date is 0.
  TDateTime DataEmissao = 0, DataSaida = 0, DataEmissaoRps = 0, DataLancamento = 0;
  int64_t CodigoNota = 0;
  std::string Especie, Serie, Cnpj, Cpf;
  std::string StatusNota, NotaServico;  // "C" cancelled; "S" service invoice
  int Classificacao = 0;                // the operation's classification code
  std::string CodigoServico;
  // Own invoices: the service's value, ISS and withheld IR as stored. Received
  // invoices: ValorTotal, its ISS at PercentualIss and ValorIr.
  TDecimal ValorTotal, ValorServico, ValorIss, PercentualIss, ValorIr, PercentualIr;
  std::vector<TItemNotaFolli> Itens;
};

// The header's last character: "" for a classification other than 1, 2 and 3.
std::string CodigoNotaFolli(const TNotaFolli& Nota, std::string_view TipoEmpresa);
// 53 positions (exit) or 47 (entry), one fewer without an invoice code.
std::string CabecalhoNotaFolli(const TNotaFolli& Nota, std::string_view TipoEmpresa);
// 311 positions.
std::string ItemNotaFolli(const TNotaFolli& Nota, const TItemNotaFolli& Item);
std::string ServicoNotaFolli(const TNotaFolli& Nota);

struct TArquivoFolli {
  std::vector<std::string> Linhas;
  int Notas = 0;  // the invoices walked, a cancelled own entry invoice among them
};
// The invoice's lines appended: its header (none for a cancelled own entry
// invoice), then the service line of classification 2 or a line per item.
// An own invoice with number 0 is skipped and not counted.
void AcrescentaNotaFolli(TArquivoFolli& Arquivo, const TNotaFolli& Nota, std::string_view TipoEmpresa);

struct TProdutoFolli {
  int64_t Grade = 0;
  std::string CodigoProduto, Descricao, ClassificacaoFiscal, Unidade;
};
// 602 positions.
std::string ProdutoFolli(const TProdutoFolli& Produto);

struct TEntidadeFolli {
  int64_t Codigo = 0;
  std::string Cnpj, Cpf, Nome, NomeReduzido, InscricaoEstadual, PessoaJuridica;
  std::string ContaCliente, ContaFornecedor;
  std::string Endereco, Numero, Complemento, Bairro, Cep, Cidade, SiglaEstado;
  std::string TelefoneResidencial, TelefoneComercial, TelefoneFax;
};

enum class TTipoEntidadeFolli { Cliente, Fornecedor };

struct TArquivosEntidadesFolli {
  std::vector<std::string> Clientes, Fornecedores, Erros;
  int ClientesExportados = 0, FornecedoresExportados = 0, ClientesComProblema = 0, FornecedoresComProblema = 0;
};
// The entity's line of 279 positions in its kind's file, or, when its
// document is blank, an error line and a problem counted.
void AcrescentaEntidadeFolli(TArquivosEntidadesFolli& Arquivos, const TEntidadeFolli& Entidade,
                             TTipoEntidadeFolli Tipo);
// The closing box's text.
std::string ResumoEntidadesFolli(const TArquivosEntidadesFolli& Arquivos);

inline constexpr const char* ArquivoErrosEntidadesFolli = "ErrosExportaçãoClientesFornecedores.txt";
