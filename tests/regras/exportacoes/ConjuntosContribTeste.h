#pragma once
// The EFD-Contribuições export's row sets in memory, with the columns the
// export module answers, and a company of São Paulo with one customer.
#include "regras/exportacoes/SpedContribuicoes.h"
#include "tests/regras/exportacoes/ConjuntosSpedTeste.h"

struct TConjuntosContribTeste {
  TClientDataSet Empresas, Entidades, UnidadeMedida, Produtos, A100, A170, C180, C181, C185, C190, C191, C195, C199,
      C491, C495;
  TConjuntosContribTeste() {
    ColunasSped(Empresas,
                "Codigo:i CNPJ CPF InscrEstad CCM Nome CodigoMunicipio:i TipoEmpresa SiglaEstados "
                "R0110_COD_INC_TRIB:i R0110_IND_APRO_CRED:i R0110_COD_TIPO_CONT:i R0110_IND_REG_CUM:i");
    ColunasSped(Entidades, ColunasEntidadeSped);
    ColunasSped(UnidadeMedida, "CodigoUnidade Descricao");
    ColunasSped(Produtos, ColunasProdutoSped);
    ColunasSped(A100,
                "Pk:i StatusNota CodigoNota CodigoVerificacaoNFS DataEmissao:D TotalNotaSaida:d ValorTotalDesconto:d "
                "ValorPisServico:d ValorCofinsServico:d ValorPisRetido:d ValorCofinsRetido:d ValorIss:d EntradaSaida "
                "CodigoEntidade:i SerieNotaFiscal QuantidadeParcelas:i DataVencimento:D BasePis:d BaseCofins:d");
    ColunasSped(A170,
                "FK_NotaFiscalSaida:i CodItem:i CodigoProduto DescricaoProduto DescontoProporcional:d BasePis:d "
                "AliquotaPis:d ValorPis:d BaseCofins:d AliquotaCofins:d ValorCofins:d ValorItem:d "
                "CodigoSituacaoTributariaPis:i CodigoSituacaoTributariaCofins:i");
    ColunasSped(C180, "CodigoProduto ClassificacaoIpi ValorItem:d");
    ColunasSped(C181, "CodigoSituacaoTributaria:i CodigoNatureza ValorItem:d ValorDesconto:d BasePis:d AliquotaPis:d "
                      "ValorPis:d");
    ColunasSped(C185, "CodigoSituacaoTributaria:i CodigoNatureza ValorItem:d ValorDesconto:d BaseCofins:d "
                      "AliquotaCofins:d ValorCofins:d");
    ColunasSped(C190, "EntradaSaida Devolucao CodigoProduto ClassificacaoIpi ValorItem:d");
    ColunasSped(C191, "EntradaSaida Devolucao AliquotaPis:d CodigoEntidade:i CodigoSituacaoTributariaPis:i "
                      "CodigoNatureza ValorItem:d ValorDesconto:d BasePis:d ValorPis:d");
    ColunasSped(C195, "EntradaSaida Devolucao AliquotaCofins:d CodigoEntidade:i CodigoSituacaoTributariaCofins:i "
                      "CodigoNatureza ValorItem:d ValorDesconto:d BaseCofins:d ValorCofins:d");
    ColunasSped(C199, "NumeroDI ValorPis:d ValorCofins:d");
    ColunasSped(C491, "CodigoProduto CodigoSituacaoTributaria:i FK_SituacaoTributariaIcms:i ValorItem:d "
                      "AliquotaPis:d");
    ColunasSped(C495, "CodigoProduto CodigoSituacaoTributaria:i FK_SituacaoTributariaIcms:i ValorItem:d "
                      "AliquotaCofins:d");
    LinhaSped(Empresas, {{"Codigo", "1"}, {"CNPJ", "11.222.333/0001-81"}, {"Nome", "COMERCIO MODELO LTDA"},
                         {"InscrEstad", "110.042.490.114"}, {"CodigoMunicipio", "3550308"}, {"TipoEmpresa", "C"},
                         {"SiglaEstados", "SP"}, {"R0110_COD_INC_TRIB", "1"}, {"R0110_IND_APRO_CRED", "1"},
                         {"R0110_COD_TIPO_CONT", "1"}, {"R0110_IND_REG_CUM", "7"}});
    LinhaSped(Entidades, {{"Codigo", "7"}, {"Nome", "CLIENTE"}, {"CodigoBacen", "1058"},
                          {"CNPJ", "04.252.011/0001-10"}, {"CodigoMunicipio", "3550308"}});
  }
  RegrasSpedContribuicoes::TConjuntosSpedContribuicoes Conjuntos() {
    return {Empresas, Entidades, UnidadeMedida, Produtos, A100, A170, C180, C181,
            C185,     C190,      C191,          C195,     C199, C491, C495};
  }
};

