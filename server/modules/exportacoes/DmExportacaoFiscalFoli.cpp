#include "server/modules/Modulos.h"

namespace {

constexpr const char* TransacaoFoli = "trExportacaoFiscal";

// The company's group, read from the company the session may use.
std::string GrupoDaEmpresaFoli(const char* Empresa) {
  return std::string("(select GE.FK_GrupoEmpresas from Empresas GE where GE.Pk = ") + Empresa + ")";
}

// An invoice's items: the CFOP, the values, the ICMS and IPI taxation types
// and the product's type; Itens linked by Ligacao, its grid item Grade.
DefinicaoQuery ItensNotaFoli(const char* Nome, const char* Itens, const char* Ligacao, const char* Grade,
                             const char* Mestre) {
  return {
      .Nome = Nome,
      .Sql = std::string("select substring(NF.CodigoNatureza from 1 for 5) as NaturezaFiscal, I.QuantidadeItem,\n") +
             "  I.PesoBruto, I.ValorTotal, I.BaseIcms, I.AliquotaIcms, I.ValorIcms, I.BaseIpi, I.AliquotaIpi,\n" +
             "  I.ValorIpi, I." + Grade + " as FK_GradeProduto, SI.TipoTributacao as TipoTributacaoIcms,\n" +
             "  SP.TipoTributacao as TipoTributacaoIpi, P.FK_TipoProduto\n" + "from " + Itens + " I\n" +
             "  left join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n" +
             "  left join SituacaoTributariaIcms SI on SI.Pk = I.FK_SituacaoTributariaIcms\n" +
             "  left join SituacaoTributariaIpi SP on SP.Pk = I.FK_SituacaoTributariaIpi\n" +
             "  left join GradeProduto G on G.Pk = I." + Grade + "\n" +
             "  left join Produtos P on P.Pk = G.FK_Produtos\n" + "where I." + Ligacao + " = :Pk\n" +
             "order by I.CodItem, I.Pk",
      .Transacao = TransacaoFoli,
      .Mestre = Mestre};
}

// The entity's phone of a type (1 home, 2 business, 3 fax).
std::string TelefoneFoli(int Tipo, const char* Coluna) {
  return "  (select T.CTelefone from PROC_TELEFONEENTIDADE(E.Pk, " + std::to_string(Tipo) + ", null) T) as " + Coluna;
}

}  // namespace

// What the Folli bookkeeping files read: the company's outgoing-table
// invoices of a period (by their RPS date when they have one) and its
// received invoices by entry date, each with its items; its customers or
// suppliers by code and registration date with their address and phones;
// its product grades by code. The company's group is read from the company.
extern const DefinicaoModulo DmExportacaoFiscalFoli{
    .Classe = "TRDmExportacaoFiscalFoli",
    .Transacoes = {{TransacaoFoli}},
    .Queries =
        {{.Nome = "QNotasSaidas",
          .Sql = "select N.Pk, N.DataEmissao, N.DataEmissaoRPS, N.DataSaida, N.CodigoNota, S.SerieNotaFiscal,\n"
                 "  S.Especie, N.StatusNota, N.Cnpj, N.CPF, N.ValorServico, N.ValorISS, N.PercentualISS,\n"
                 "  N.ValorIRRetido, coalesce(N.EntradaSaida, 'S') as EntradaSaida, N.NotaServico, O.PercentualIR,\n"
                 "  O.CodigoServico, C.Codigo as CodigoClassOpNota\n"
                 "from NotaFiscalSaida N\n"
                 "  left join SerieNota S on S.Pk = N.FK_SerieNota\n"
                 "  left join OpNotaFiscal O on O.Pk = N.FK_OpNotaFiscal\n"
                 "  left join ClassificacaoOpNota C on C.Pk = O.FK_ClassificacaoOpNota\n"
                 "where N.FK_Empresas = :FK_EMPRESAS\n"
                 "  and (:sEntradaSaida = 'T' or coalesce(N.EntradaSaida, 'S') = :sEntradaSaida)\n"
                 "  and coalesce(N.DataEmissaoRPS, N.DataEmissao) between :DataInicial and :DataFinal\n"
                 "order by N.DataEmissao, S.CodSerieNota, N.CodigoNota, N.Pk",
          .Transacao = TransacaoFoli},
         ItensNotaFoli("QItensNotaSaida", "ItensNotaFiscalSaida", "FK_NotaFiscalSaida", "FK_GradeProdutos",
                       "QNotasSaidas"),
         {.Nome = "QNotasEntradas",
          .Sql = "select N.Pk, N.DataEmissao, N.CodigoNota, N.SerieNota, N.Especie, N.DataLancamento, F.Cnpj,\n"
                 "  F.CPF, N.ValorIR, N.ValorTotal, O.PercentualISS, O.PercentualIR, O.CodigoServico,\n"
                 "  C.Codigo as CodigoClassOpNota\n"
                 "from NotaFiscalEntrada N\n"
                 "  left join Entidades F on F.Pk = N.FK_Entidades\n"
                 "  left join OpNotaFiscal O on O.Pk = N.FK_OpNotaFiscal\n"
                 "  left join ClassificacaoOpNota C on C.Pk = O.FK_ClassificacaoOpNota\n"
                 "where N.FK_Empresas = :FK_EMPRESAS and N.DataLancamento between :DataInicial and :DataFinal\n"
                 "order by N.DataEmissao, N.CodigoNota, N.Pk",
          .Transacao = TransacaoFoli},
         ItensNotaFoli("QItensNotaEntrada", "ItensNotaEntrada", "FK_NotaFiscalEntrada", "FK_GradeProduto",
                       "QNotasEntradas"),
         {.Nome = "QEntidades",
          .Sql = "select E.Codigo, E.Cnpj, E.CPF, E.Nome, E.NomeReduzido, E.InscricaoEstadual, E.PessoaJuridica,\n"
                 "  D.ContaCliente, D.ContaFornecedor, A.Endereco, A.Numero, A.Complemento, A.Bairro, A.Cep,\n"
                 "  A.Cidade, A.SiglaEstado,\n" +
                 TelefoneFoli(1, "TelefoneResidencial") + ",\n" + TelefoneFoli(2, "TelefoneComercial") + ",\n" +
                 TelefoneFoli(3, "TelefoneFax") +
                 "\n"
                 "from Entidades E\n"
                 "  left join EntidadesDadosContabeis D on D.FK_Entidades = E.Pk\n"
                 "  left join PROC_ENDERECOENTIDADE(E.Pk, 2, 1) A on 1 = 1\n"
                 "where (E.FK_Empresas = :FK_EMPRESAS or E.FK_GrupoEmpresas = " +
                 GrupoDaEmpresaFoli(":FK_EMPRESAS") +
                 ")\n"
                 "  and E.Codigo between :iEntidadeInicial and :iEntidadeFinal\n"
                 "  and (cast(:dCadastroInicial as date) = date '1899-12-30' or E.DataCadastro >= :dCadastroInicial)\n"
                 "  and (cast(:dCadastroFinal as date) = date '1899-12-30' or E.DataCadastro <= :dCadastroFinal)\n"
                 "  and ((:ClienteFornecedor = 'C' and E.Cliente = 'S')\n"
                 "    or (:ClienteFornecedor = 'F' and E.Fornecedor = 'S'))\n"
                 "order by E.Codigo",
          .Transacao = TransacaoFoli},
         {.Nome = "QProdutos",
          .Sql = "select G.Pk, G.CodigoProduto, G.DescricaoAlternativa, U.CodigoUnidade,\n"
                 "  C.Codigo as CodigoClassFiscalIpi\n"
                 "from GradeProduto G\n"
                 "  join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeSaida\n"
                 "  left join ClassificacaoFiscalIpi C on C.Pk = P.FK_ClassificacaoFiscalIpi\n"
                 "where (P.FK_Empresas = :FK_EMPRESAS or P.FK_GrupoEmpresas = " +
                 GrupoDaEmpresaFoli(":FK_EMPRESAS") +
                 ")\n"
                 "  and G.CodigoProduto between :iCodigoProdutoInicial and :iCodigoProdutoFinal\n"
                 "order by G.CodigoProduto",
          .Transacao = TransacaoFoli}},
    .Provedores = {{.Nome = "dspNotasSaidas", .DataSet = "QNotasSaidas", .SomenteLeitura = true},
                   {.Nome = "dspNotasEntradas", .DataSet = "QNotasEntradas", .SomenteLeitura = true},
                   {.Nome = "dspEntidades", .DataSet = "QEntidades", .SomenteLeitura = true},
                   {.Nome = "dspProdutos", .DataSet = "QProdutos", .SomenteLeitura = true}},
};
