#pragma once
// The three files of communication-service invoices (model 21): master,
// item and customer records of 254 characters, the last 32 the MD5 of the
// 222 before them as written in Windows-1252.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

struct TItemModelo21 {
  std::string CodigoNatureza;
  int CodigoItem = 0;
  std::string CodigoProduto, Descricao;
  int64_t CodigoServico = 0;
  std::string Unidade;
  TDecimal Quantidade, ValorUnitario, Desconto, Frete, Seguro, Despesas, BaseIcms, ValorIcms;
  std::string TipoTributacao;  // "T" taxed, "I" exempt, "O" other
  TDecimal AliquotaIcms;
};

struct TNotaModelo21 {
  std::string Cnpj, Cpf, InscEstadual, Nome, Uf;
  int64_t CodigoCliente = 0;
  int CodigoGrupo = 0;
  TDateTime Emissao = 0, Referencia = 0;
  int64_t Numero = 0;
  std::string Autenticacao;
  TDecimal Total;
  std::string Status;
  std::string Endereco, NumeroEndereco, Complemento, Cep, Bairro, Cidade, Telefone;
  std::vector<TItemModelo21> Itens;
};

struct TSerieModelo21 {
  std::string Serie, Modelo;
};

// An item's base, ICMS, exempt and other values by its taxation type; zeros
// for a type that is none of "T", "I" and "O".
struct TValoresModelo21 {
  TDecimal Base, Icms, Isentas, Outras;
};
TValoresModelo21 ValoresItemModelo21(const TItemModelo21& Item);

// Each record with its authentication code.
std::string RegistroMestreModelo21(const TNotaModelo21& N, const TSerieModelo21& S, int64_t PrimeiraLinhaItem,
                                   const TValoresModelo21& Somas);
std::string RegistroItemModelo21(const TNotaModelo21& N, const TSerieModelo21& S, const TItemModelo21& Item);
std::string RegistroCadastroModelo21(const TNotaModelo21& N);

struct TArquivosModelo21 {
  std::vector<std::string> Mestre, Itens, Cadastro;
};
TArquivosModelo21 GeraModelo21(const std::vector<TNotaModelo21>& Notas, const TSerieModelo21& S);

// UF + series + year + month of "MM/AA" + status ("N"/"S") + type ("M", "I", "D") + ".001".
std::string NomeArquivoModelo21(std::string_view Uf, std::string_view Serie, std::string_view MesAno, char Status,
                                char Tipo);
