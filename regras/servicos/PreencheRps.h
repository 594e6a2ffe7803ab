#pragma once
// The RPS of a saved service invoice: the note the NFS-e component sends,
// filled from the operations module's rows, without a form or a network.
#include <string>
#include <vector>

#include "fiscal/core/Conversao.h"
#include "nfse/core/NFSe.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

// The invoice row with its series, fiscal operation, client, billing
// address and country.
struct TNotaRps {
  int SituacaoTributariaISS = 0;
  bool ServicoNoMunicipio = false;
  std::string CodigoRPS, SerieRPS;
  TDateTime DataEmissao = 0, DataEmissaoRPS = 0, DataReferencia = 0;  // 0: empty
  Currency ValorTotalDesconto, ValorTotalImpostos, ValorServico, PercentualIss, ValorIss, ValorPisServico,
      ValorCofinsServico, ValorPisRetido, ValorCofinsRetido, ValorIrRetido, ValorCSLL, ValorInss, TotalNotaSaida;
  Currency PercentualInss, PercentualIR, PercentualCSLL;
  bool RetemIss = false;
  std::string CodigoServico, CodigoTributacaoMunicipio;
  bool PessoaJuridica = false;
  int Pais = 0;  // 1: Brazil
  std::string CNPJ, CPF, NomeCliente, InscEstadual, InscricaoCCM, Telefone, PedidoCliente;
  std::string Endereco, Numero, Complemento, Bairro, Cidade, CEP, UF, CodigoMunicipio;
  int CodigoBacen = 0;
  std::string NomePais;
  std::string MensagemAdicional, MensagemFiscal, MensagemCalculada;
};

// A service line.
struct TItemRps {
  std::string Descricao, Unidade;
  Currency Quantidade, ValorUnitario, ValorTotal, DescontoProporcional, ValorIss;
  Currency BasePis, AliquotaPis, ValorPis, BaseCofins, AliquotaCofins, ValorCofins;
  bool TributadoInss = false;
};

struct TParcelaRps {
  int QuantidadeParcelas = 0;
  int Numero = 0;
  Currency Valor;
  TDateTime Vencimento = 0, Baixa = 0;  // Baixa 0: not settled
};

// The issuing company.
struct TEmpresaRps {
  std::string CNPJ, CCM, Nome, NomeReduz, CNAE, CodigoMunicipio;
  bool SimplesNacional = false;
  int RegimeEspecialTributacao = -1;  // outside 0 to 14: left unchanged
  std::string Endereco, Numero, Complemento, Bairro, Municipio, SiglaEstado, CEP, Telefone, Email;
  int CodigoIbgeUF = 0;
  bool PedidoCompraNaNFe = false;
};

struct TDadosRps {
  TNotaRps Nota;
  std::vector<TItemRps> Itens;         // the first is the RPS's service
  std::vector<TParcelaRps> Parcelas;   // in due-date order
  std::string Email;                   // the client's first address
  TEmpresaRps Empresa;
  TnfseProvedor Provedor{};
  TdfTipoAmbiente Ambiente = taProducao;
  std::string NumeroLote;  // the note list's batch number
};

// Trimmed, each ";" as ",", each line break (CR LF, CR or LF) as ";".
std::string LimpaTextoDiscriminacao(const std::string& Texto);
// The tail of the service description: purchase order, due dates and the
// settlement of a single instalment, and the invoice's messages.
std::string ComplementoDiscriminacao(const TDadosRps& Dados);
// Fills Nota, a new note, from the invoice; a non-numeric RPS number raises.
void PreencheRps(const TDadosRps& Dados, NFSe::TNFSe& Nota);
