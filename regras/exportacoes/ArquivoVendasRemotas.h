#pragma once
// The fixed-width file of the sellers who work away: the products block (290
// characters a line), the payment terms block (70) and the customers block
// (360), each between its two marker lines. Texts are padded with blanks or
// cut, a line break inside one written as one blank; numbers are zero-filled,
// or "#" over the whole field when longer.
#include <cstdint>
#include <string>

#include "platform/base/Decimal.h"

struct TBlocoVendasRemotas {
  const char *Inicio, *Final;
};
inline constexpr TBlocoVendasRemotas BlocoProdutosRemotos{"<<Inicio-Produtos>>", "<<Final-Produtos>>"};
inline constexpr TBlocoVendasRemotas BlocoCondicoesRemotas{"<<Inicio-CondicaoPagamento>>",
                                                          "<<Final-CondicaoPagamento>>"};
inline constexpr TBlocoVendasRemotas BlocoClientesRemotos{"<<Inicio-Clientes>>", "<<Final-Clientes>>"};

struct TProdutoVendaRemota {
  int64_t Pk = 0;
  std::string CodigoProduto, Descricao, Ativo, CodigoUnidade;
  TDecimal Preco;
};

struct TCondicaoVendaRemota {
  int64_t Pk = 0, Codigo = 0;
  std::string Descricao;
};

struct TClienteVendaRemota {
  int64_t Codigo = 0;
  std::string Nome, NomeReduzido, PessoaJuridica, CNPJ, InscricaoEstadual, CPF, Endereco, Numero, Complemento,
      Bairro, Cidade, Cep, SiglaEstado, Telefone1, Telefone2, Email;
};

// The price rounded half up at CasasDecimais, written with 6 decimals in 16
// characters zero-filled on the left (a minus sign after the zeros).
std::string PrecoVendaRemota(const TDecimal& Preco, int CasasDecimais);

std::string LinhaProdutoVendaRemota(const TProdutoVendaRemota& Produto, int CasasDecimais);
std::string LinhaCondicaoVendaRemota(const TCondicaoVendaRemota& Condicao);
std::string LinhaClienteVendaRemota(const TClienteVendaRemota& Cliente);
