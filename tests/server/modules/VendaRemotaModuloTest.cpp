// The remote sales module: its reduced order and quotation packets level by
// level, the customer found by CNPJ or CPF with its main address, the
// documents an earlier import created, and the registers it exports.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/data/Conversao.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace VendaRemotaTeste {

const DefinicaoQuery& Query(const std::string& Nome) { return QueryDoModulo("TRDMVendaRemota", Nome); }

// Each level, its table, the columns its statements write and the read-only fields.
const struct {
  const char* Query;
  const char* Tabela;
  const char* Escritas;
  const char* SoLeitura;
} Niveis[] = {
    {"QEntidades", "ENTIDADES",
     "Pk Fornecedor Transportadora Despesa Cliente Fk_TipoConceito Fk_Situacao Fk_TipoBloqueio Fk_TabelaPrecoVenda "
     "Fk_GrupoEntidadesCliente Fk_GrupoEmpresas Fk_Empresas Fk_EntidadesTransportadora Fk_CondicaoPagamento "
     "Fk_Paises Codigo Nome NomeReduzido CNPJ InscricaoEstadual InscricaoCCM CPF RG DataCadastro DataBloqueio "
     "Obsconceito LimiteCredito AcrescimoVenda PessoaJuridica ObservacaoBloqueio Observacao SimplesNacional",
     ""},
    {"QEnderecos", "ENTIDADESENDERECOS",
     "FK_Estados FK_Entidades Endereco FK_TipoEnderecos Numero Bairro Cidade Cep Complemento CodigoMunicipio", "Pk"},
    {"QTelefones", "ENTIDADESTELEFONE", "FK_TipoTelefone FK_Entidades Telefone Ramal", "Pk DescricaoTipoTelefone"},
    {"QInternet", "ENTIDADESINTERNET", "FK_TipoEnderecoInternet FK_Entidades EnderecoInternet EmissaoNFe Financeiro",
     "Pk DescricaoInternet"},
    {"QVendedores", "VENDEDORCLIENTE", "FK_Entidades FK_Vendedores", "Pk CodigoVendedor NomeVendedor Ativo"},
    {"QClientes", "CLIENTES",
     "FK_Entidades FK_MotivoIsencaoIcms FK_TipoPagamentoRecebimento MensagemFiscal IsentoIPI ConsumidorFinal "
     "ContribuinteIcms InscricaoSuframa MargemLucroRevenda ObservacaoPrecoVenda Paga2a Paga3a Paga4a Paga5a Paga6a",
     "Pk"},
    {"QContatos", "ENTIDADESCONTATO",
     "FK_Entidades FK_TipoContato Codigo Nome Telefone Fax Email Funcao Departamento Celular Skype Padrao",
     "Pk DescTipoContato"},
    {"QPedidoVenda", "PEDIDOVENDA",
     "Pk NumeroPedidoVenda CodigoPedidoVendedor FK_EntidadesTransportadora FK_SituacaoPedido FK_OpNotaFiscal "
     "FK_Entidades FK_TabelaPreco FK_Empresas FK_Orcamento DataEmissao FK_TipoFrete FK_TipoCalculoIcms FK_Usuarios "
     "NumeroPedidoCliente Mensagem DescontoPercentual DescontoValor ValorFrete Observacao ValorSeguro "
     "ValorDespAcessoria TotalBruto TotalLiquido Referencia LocalExpedicao TotalIpi TotalIcms PesoBruto PesoLiquido "
     "BaseICMS BaseIPI ValorServico ValorISS ValorIr ValorPis ValorCofins ValorCSLL ValorOutrosImpServ "
     "FK_EntidadesContato Contato DataEntrega FreteSeguroDespAcessBaseIpi BaseIcmsSubstTrib ValorIcmsSubstTrib "
     "ValorIcmsZFM ValorPisZFM ValorCofinsZFM Arquivo EnderecoEntrega NumeroEntrega ComplementoEnderecoEntrega BairroEntrega CidadeEntrega "
     "UFEntrega CEPEntrega CnpjEntrega CodigoMunicipioEntrega Referente DepartamentoContato ObsPrazoEntrega Garantia "
     "BaseFCPST ValorFCPST BaseIBSCBS ValorIBSUF ValorIBSMun ValorIBS ValorCBS ValorDiferimentoIBSUF "
     "ValorDiferimentoIBSMun ValorDiferimentoCBS ValorDevTribIBSUF ValorDevTribIBSMun ValorDevTribCBS ValorIS",
     ""},
    {"QItensPedido", "ITENSPEDIDOVENDA",
     "Pk ValorIpi ValorIcms ValorTotal DescontoProporcional DescontoPercentual AliquotaIcms AliquotaIpi "
     "ValorUnitario ValorUnitarioBruto FK_PedidoVenda Quantidade CodigoItem FK_GradeProdutos FK_UnidadeMedida "
     "FK_NaturezaFiscal DescricaoProduto ReducaoIcms BaseIcms BaseIpi PesoBruto PesoLiquido FreteProporcional "
     "SeguroProporcional DespAcessoriaProporcional BaseIcmsSubstTrib ValorIcmsSubstTrib IvaSubstTrib "
     "FK_SituacaoTributariaIcms FK_SituacaoTributariaIpi AliquotaIcmsSubstTrib ReducaoIcmsSubstTrib "
     "CalculaSTPorCargaMedia BaseFCPST PercFCPST ValorFCPST PercIcmsDiferido ValorIcmsDiferido ValorIcmsOperacao "
     "STDigitada BaseIcmsUFDestino AliquotaFCPUFDestino AliquotaIcmsUFDestino AliquotaIcmsInterestadual "
     "PercPartilhaInterestadual ValorFCPUFDestino ValorIcmsInterestUFDestino ValorIcmsInterestUFRemetente "
     "CSTIBSCBS CClassTrib BaseIBSCBS AliquotaIBSUF ValorIBSUF AliquotaIBSMun ValorIBSMun AliquotaCBS ValorCBS "
     "PercReducaoIBS PercReducaoCBS AliqEfetIBSUF AliqEfetIBSMun AliqEfetCBS PercDiferimento ValorDiferimentoIBSUF "
     "ValorDiferimentoIBSMun ValorDiferimentoCBS ValorDevTribIBSUF ValorDevTribIBSMun ValorDevTribCBS ValorIBS "
     "CSTIS CClassTribIS BaseIS AliquotaIS ValorIS",
     "CodigoProduto FK_TipoProduto CodigoUnidade CodigoNatureza IncorporaNoTotal PercentualComissao "
     "PkGradesPossiveisProduto CodigoProdutoCliente AliquotaIcmsOpPropria ReducaoIcmsOpPropria"},
    {"QEntregaPedido", "ENTREGAPEDIDOVENDA",
     "FK_ItensPedidoVenda CodigoEntrega QuantidadePrevista DataPrevista EntregaConfirmada DataConfirmacao "
     "FK_VendedorPedidoVenda FK_TipoSaidaProduto",
     "Pk"},
    {"QVendedorPedido", "VENDEDORPEDIDOVENDA",
     "Pk FK_Vendedor FK_PedidoVenda BaseComissao ValorComissao PercentualComissao Externo", ""},
    {"QItensVendedores", "ITENSVENDEDORPEDIDO",
     "Pk FK_VendedorPedidoVenda BaseComissao PercentualComissao ValorComissao",
     "FK_ItensPedidoVenda DescricaoProduto CodigoItem CodigoProduto"},
    {"QTituloPedido", "DEFINICAOTITULOPEDIDO",
     "Pk FK_PedidoVenda FK_TipoPagamentoRecebimento FK_CondicaoPagamento NumeroParcelas ParcelasAPartirPedido "
     "ValorTotal FK_ClassFinanceira",
     ""},
    {"QParcelasPedido", "DEFINICAOPARCELASPEDIDO",
     "Pk FK_DefinicaoTituloPedido NumeroParcela QtdeDiasParcela Valor DataVencimento FK_TipoPagamentoRecebimento",
     "Descricao"},
    {"QOrcamento", "ORCAMENTO",
     "Pk Fk_Vendedores Fk_Empresas Fk_Entidades Fk_TabelaPreco Fk_CondicaoPagamento FK_MotivoCancelamentoVenda "
     "Codigo DataEmissao DataValidade ValorBruto PercDesconto ValorDesconto TotalPagar Mensagem Fk_OpNotaFiscal "
     "Fk_SituacaoOrcamento FK_Usuarios Observacao Referencia LocalExpedicao NumeroParcelas "
     "Fk_TipoPagamentoRecebimento FK_EntidadesContato Contato QuantidadeDiasEntrega Arquivo BaseIcms ValorIcms "
     "BaseIpi ValorIpi Fk_TipoFrete Referente ValorFrete ValorSeguro DepartamentoContato ObsPrazoEntrega Garantia "
     "Fk_TipoOrcamento CodigoOrcamentoVendedor BaseIcmsSubstTrib ValorIcmsSubstTrib BaseFCPST ValorFCPST",
     "CodigoCliente NomeCliente DescricaoSituacaoOrcamento NomeVendedor NomeUsuarios PedidosOrcamento"},
    {"QDefinicaoPagto", "DEFINICAOPAGTOORCAMENTO",
     "FK_Orcamento FK_TipoPagamentoRecebimento NumeroParcela Valor QtdeDias", "Pk Descricao"},
};

// Company 1 in group 5 with company 3, company 2 apart. Legal person 10 of
// company 1 with two business addresses and a residential one; natural
// person 11 of the group with only a delivery address; legal person 12 of
// company 2 with the same CNPJ as 10. Sellers 1 and 2; 10 is seller 1's.
const std::vector<std::string> Cadastros = {
    "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (5, 5, 'GRUPO')",
    "update EMPRESAS set FK_GRUPOEMPRESAS = 5 where PK = 1",
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (3, 3, 'TERCEIRA', 5)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, PESSOAJURIDICA, CLIENTE, FK_EMPRESAS)"
    " values (10, 10, 'JURIDICA', '16.727.230/0001-97', 'S', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CPF, PESSOAJURIDICA, CLIENTE, FK_GRUPOEMPRESAS)"
    " values (11, 11, 'FISICA', '390.533.447-05', 'N', 'S', 5)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, PESSOAJURIDICA, CLIENTE, FK_EMPRESAS)"
    " values (12, 12, 'OUTRA EMPRESA', '16.727.230/0001-97', 'S', 'S', 2)",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (1, 10, 2, 'COMERCIAL A')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (2, 10, 2, 'COMERCIAL B')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (3, 10, 1, 'RESIDENCIAL')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (4, 11, 4, 'ENTREGA')",
    "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO) values (1, 1, 'ANA', 'S')",
    "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO) values (2, 2, 'BRUNO', 'S')",
    "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, 10, 1)",
};

// Every parameter of that name (a name may stand more than once); null for
// a text parameter given none.
struct TParametro {
  const char* Nome;
  TValor Valor;
};

std::vector<std::vector<std::string>> Linhas(TBancoTeste& B, const std::string& Sql, const char* Colunas,
                                             const std::vector<TParametro>& Parametros) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText("select " + std::string(Colunas) + " from (" + Sql + ")");
  for (const TParametro& P : Parametros)
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), P.Nome)) Q.Params()[I].SetValue(P.Valor);
  std::vector<std::vector<std::string>> Lidas;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidas.push_back(L);
  }
  std::sort(Lidas.begin(), Lidas.end());
  return Lidas;
}

using TTabela = std::vector<std::vector<std::string>>;

}  // namespace VendaRemotaTeste

namespace VRT = VendaRemotaTeste;

TEST(VendaRemota, CamposDosPacotesNivelANivel) {
  TBancoTeste B(BancoModelo());
  for (const auto& N : VRT::Niveis) {
    SCOPED_TRACE(N.Query);
    const TCamposDoNivel C = CamposDoNivel(B.Banco, VRT::Query(N.Query).Sql, N.Tabela);
    EXPECT_EQ(C.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(C.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
  const auto Colunas = [&](const char* Query, const char* Tabela) {
    return CamposDoNivel(B.Banco, VRT::Query(Query).Sql, Tabela).Escritos.size();
  };
  EXPECT_EQ(Colunas("QPedidoVenda", "PEDIDOVENDA"), 76u);
  EXPECT_EQ(Colunas("QItensPedido", "ITENSPEDIDOVENDA"), 75u);
  EXPECT_EQ(Colunas("QOrcamento", "ORCAMENTO"), 44u);
}

// The scope is the company's and its group's; the address is the main one of
// the person kind, every one of that type.
TEST(VendaRemota, ClientePorCnpjOuCpfComSeuEnderecoPrincipal) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, VRT::Cadastros);
  const TValor Nulo;
  const struct {
    int Empresa, Grupo;
    TValor Cnpj, Cpf;
    VRT::TTabela Entidades;
  } Casos[] = {
      {1, 5, TValor::Texto("16.727.230/0001-97"), Nulo, {{"10"}}},
      {2, 0, TValor::Texto("16.727.230/0001-97"), Nulo, {{"12"}}},
      {1, 5, Nulo, TValor::Texto("390.533.447-05"), {{"11"}}},
      {3, 5, Nulo, TValor::Texto("390.533.447-05"), {{"11"}}},
      {2, 0, Nulo, TValor::Texto("390.533.447-05"), {}},
      {1, 5, TValor::Texto("16.727.230/0001-98"), Nulo, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Empresa));
    EXPECT_EQ(VRT::Linhas(B, VRT::Query("QEntidades").Sql, "PK",
                          {{"FK_Empresas", TValor::Inteiro32(C.Empresa)},
                           {"FK_GrupoEmpresas", TValor::Inteiro32(C.Grupo)},
                           {"sCNPJ", C.Cnpj},
                           {"sCPF", C.Cpf}}),
              C.Entidades);
  }
  const auto Enderecos = [&](int Entidade) {
    return VRT::Linhas(B, VRT::Query("QEnderecos").Sql, "ENDERECO", {{"Pk", TValor::Inteiro32(Entidade)}});
  };
  EXPECT_EQ(Enderecos(10), (VRT::TTabela{{"COMERCIAL A"}, {"COMERCIAL B"}}));
  EXPECT_EQ(Enderecos(11), VRT::TTabela{});
  Executa(B.Banco, {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO)"
                    " values (5, 11, 1, 'CASA')"});
  EXPECT_EQ(Enderecos(11), (VRT::TTabela{{"CASA"}}));
}

// Order 1 was imported from seller 1 (external row), order 2 typed with
// seller 1 (not external), order 3 imported with two external rows of
// seller 1, order 4 of company 2. Quotations alike by their seller.
TEST(VendaRemota, DocumentosJaImportadosDoVendedor) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, VRT::Cadastros);
  Executa(B.Banco, {
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDOVENDEDOR) values (1, 1, 10, 42)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDOVENDEDOR) values (2, 1, 10, 43)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDOVENDEDOR) values (3, 1, 10, 44)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDOVENDEDOR) values (4, 2, 12, 42)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (1, 1, 1, 'S')",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (2, 2, 1, 'N')",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (3, 3, 1, 'S')",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (4, 3, 1, 'S')",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (5, 4, 1, 'S')",
      "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_VENDEDORES, CODIGOORCAMENTOVENDEDOR) values (1, 1, 1, 1, 42)",
      "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_VENDEDORES, CODIGOORCAMENTOVENDEDOR) values (2, 1, 2, 2, 42)",
  });
  const struct {
    int Empresa, Codigo, Vendedor;
    VRT::TTabela Pedidos, Orcamentos;
  } Casos[] = {
      {1, 42, 1, {{"1"}}, {{"1"}}},
      {1, 43, 1, {}, {}},
      {1, 44, 1, {{"3"}, {"3"}}, {}},
      {1, 42, 2, {}, {{"2"}}},
      {2, 42, 1, {{"4"}}, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Empresa) + " " + std::to_string(C.Codigo) + " " + std::to_string(C.Vendedor));
    EXPECT_EQ(VRT::Linhas(B, VRT::Query("QPedidoVenda").Sql, "PK",
                          {{"FK_Empresas", TValor::Inteiro32(C.Empresa)},
                           {"iCodigoPedidoVendedor", TValor::Inteiro32(C.Codigo)},
                           {"iFK_Vendedor", TValor::Inteiro32(C.Vendedor)}}),
              C.Pedidos);
    EXPECT_EQ(VRT::Linhas(B, VRT::Query("QOrcamento").Sql, "PK",
                          {{"iFK_Empresas", TValor::Inteiro32(C.Empresa)},
                           {"iCodigoOrcVendedor", TValor::Inteiro32(C.Codigo)},
                           {"iFk_Vendedor", TValor::Inteiro32(C.Vendedor)}}),
              C.Orcamentos);
  }
}

TEST(VendaRemota, CadastrosExportados) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, VRT::Cadastros);
  Executa(B.Banco, {
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'A VISTA', 1)",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 2, '30 DIAS', 5)",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (3, 3, 'OUTRA', 2)",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (901, 'PC', 'PECA')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADESAIDA)"
      " values (1, 1, 'P1', 'PARAFUSO', 901)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P2', 'SEM UNIDADE')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADESAIDA)"
      " values (3, 2, 'P3', 'OUTRA', 901)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'P1', 'PARAFUSO', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (2, 2, 'P2', 'SEM', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (3, 3, 'P3', 'OUTRA', 'S')",
  });
  const std::vector<VRT::TParametro> Escopo{{"FK_Empresas", TValor::Inteiro32(1)},
                                            {"FK_GrupoEmpresas", TValor::Inteiro32(5)}};
  EXPECT_EQ(VRT::Linhas(B, VRT::Query("QCondPgtoExportar").Sql, "PK", Escopo), (VRT::TTabela{{"1"}, {"2"}}));
  EXPECT_EQ(VRT::Linhas(B, VRT::Query("QProdutosExportar").Sql, "PK, CODIGOUNIDADE", Escopo),
            (VRT::TTabela{{"1", "PC"}}));
  for (const auto& [Vendedor, Entidades] :
       {std::pair<int, VRT::TTabela>{0, {{"10"}, {"11"}}}, {1, {{"10"}}}, {2, {}}}) {
    std::vector<VRT::TParametro> P = Escopo;
    P.push_back({"FK_Vendedor", TValor::Inteiro32(Vendedor)});
    EXPECT_EQ(VRT::Linhas(B, VRT::Query("QClientesExportar").Sql, "CODIGO", P), Entidades) << Vendedor;
  }
}
