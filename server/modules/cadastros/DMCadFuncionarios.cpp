/*
 * Describes a master query on employees, seven detail queries that hang from it and one separate
 * query that calls a stored procedure. The details have no provider of their own: they are reached
 * through dspFuncionarios with their employee, and their changes go back through the update that
 * each one names, under the same transaction as the master. The transfer has its own provider and
 * gives back a result value instead of rows to edit. The lists refer to each other by name as
 * text, so renaming a query, update or transaction means changing it wherever it is mentioned.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The employees of one company, one key or all, with their dependants,
// previous jobs, qualifications, trainings, occurrences, leaves and
// benefits; and the transfer of an employee to another company.
namespace {

// Builds one detail of the employee from the three things that differ: its name, its update and
// its SQL. A new detail needs three matching parts: a call to this helper in Queries, an entry in
// Atualizacoes with the same update name, and SQL that itself filters on FK_FUNCIONARIOS = :Pk,
// since nothing here adds that condition to the text.
DefinicaoQuery DetalheFuncionario(const char* Nome, const char* Atualizacao, std::string Sql) {
  // Sharing TrFuncionarios with the master keeps an employee and its details in one transaction.
  // Mestre has to stay equal to the Nome of the master query below, and FieldLink names the column
  // that holds the employee's key in the detail tables, which is why the detail queries select it
  // along with their own Pk.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrFuncionarios",
          .Atualizacao = Atualizacao,
          .Mestre = "QFuncionarios",
          .FieldLink = "FK_FUNCIONARIOS"};
}

}  // namespace

// QFuncionarios joins the key condition and the company condition with "and", so a key alone is
// not enough: with :Pk = 12 and :FK_Empresas = 3, employee 12 comes back only if it belongs to
// company 3. The lookups in the details are left outer joins, so a dependant without a
// Fk_Parentesco still appears, with a null DescricaoParentesco; an inner join would hide the row.
// Those descriptions come from the lookup tables, not from the table that the update writes to.
// QTransfereFuncionario names no Atualizacao because it returns no table rows to write back: the
// work is done inside P_TransfereFuncionario, and iResult is its answer.
extern const DefinicaoModulo DMCadFuncionarios{
    .Classe = "TRDMCadFuncionarios",
    .Transacoes = {{"TrFuncionarios"}},
    .Atualizacoes = {{.Nome = "updFuncionarios", .Tabela = "FUNCIONARIOS"},
                     {.Nome = "updDependentes", .Tabela = "DEPENDENTES"},
                     {.Nome = "updExperiencia", .Tabela = "EXPERIENCIAFUNCIONARIO"},
                     {.Nome = "updQualificacoes", .Tabela = "QUALIFICACOESFUNCIONARIO"},
                     {.Nome = "updTreinamentos", .Tabela = "TREINAMENTOSFUNCIONARIO"},
                     {.Nome = "updOcorrencias", .Tabela = "OCORRENCIASFUNCIONARIO"},
                     {.Nome = "updAfastamentos", .Tabela = "AFASTAMENTOSFUNCIONARIO"},
                     {.Nome = "updBeneficios", .Tabela = "BENEFICIOSFUNCIONARIOS"}},
    .Queries = {{.Nome = "QFuncionarios",
                 .Sql = "select F.PK, F.FK_AREAS, F.FK_BANCOS, F.FK_CARGOS, F.FK_EMPRESAS, F.FK_ESTADOCIVIL,\n"
                        "  F.FK_GRAUINSTRUCAO, F.FK_HORARIOS, F.FK_NACIONALIDADE, F.FK_SINDICATOS, F.FK_TIPOSALARIO,\n"
                        "  F.AGENCIA, F.BAIRRO, F.CATEGORIACNH, F.CATEGORIADOCTOMILITAR, F.CELULAR, F.CEP, F.CIDADE,\n"
                        "  F.CIDADENATAL, F.CIDADEVOTACAO, F.CNH, F.CODIGO, F.COMPLEMENTO, F.CONTACORRENTE, F.CPF,\n"
                        "  F.CRACHA, F.CTPS, F.DATAADMISSAO, F.DATADCTOMILITAR, F.DATADEMISSAO, F.DATAEMISSAOCNH,\n"
                        "  F.DATAEMISSAORG, F.DATANASCIMENTO, F.DIASEXPERIENCIA1, F.DIASEXPERIENCIA2, F.EMAIL,\n"
                        "  F.EMISSAOPASSAPORTE, F.ENDERECO, F.FOTO, F.NOME, F.NOMEMAE, F.NOMEPAI, F.NUMERO,\n"
                        "  F.NUMERODOCTOMILITAR, F.OBSERVACAO, F.ORGAOEXPEDIDORRG, F.PASSAPORTE, F.PERCADTOSALARIO,\n"
                        "  F.PIS, F.PRIMEIROEMPREGO, F.RG, F.SALARIO, F.SECAOTITULOELEITOR, F.SERIECTPS, F.SEXO,\n"
                        "  F.TELEFONE1, F.TELEFONE2, F.TITULOELEITOR, F.UF, F.UFCTPS, F.UFNATAL, F.UFRG,\n"
                        "  F.VALIDADEPASSAPORTE, F.VALORCUSTOHORA, F.VALORVTDIARIO, F.ZONATITULOELEITOR\n"
                        "from Funcionarios F\n"
                        "where " + ChaveOuTodas("F") + "\n"
                        "  and F.Fk_Empresas = :FK_Empresas",
                 .Transacao = "TrFuncionarios",
                 .Atualizacao = "updFuncionarios"},
                DetalheFuncionario("QDependentes", "updDependentes",
                                   "select D.Pk, D.FK_Funcionarios, D.Fk_Parentesco, D.Codigo, D.Nome, D.DataNascimento,\n"
                                   "  P.Descricao as DescricaoParentesco\n"
                                   "from Dependentes D\n"
                                   "  left outer join Parentesco P on P.Pk = D.Fk_Parentesco\n"
                                   "where D.FK_FUNCIONARIOS = :Pk"),
                DetalheFuncionario("QExperiencia", "updExperiencia",
                                   "select Pk, FK_Funcionarios, Empresa, DataAdmissao, DataDemissao, Cargo, FuncoesDesempenhadas\n"
                                   "from ExperienciaFuncionario\n"
                                   "where FK_FUNCIONARIOS = :Pk"),
                DetalheFuncionario("QQualificacoes", "updQualificacoes",
                                   "select Q.Pk, Q.FK_Funcionarios, Q.Fk_QualificacaoProfissional, P.Descricao\n"
                                   "from QualificacoesFuncionario Q\n"
                                   "  left outer join QualificacaoProfissional P on P.Pk = Q.Fk_QualificacaoProfissional\n"
                                   "where Q.FK_FUNCIONARIOS = :Pk"),
                DetalheFuncionario("QTreinamentos", "updTreinamentos",
                                   "select TF.Pk, TF.FK_Funcionarios, TF.fk_Treinamentos, TF.DataInicio, TF.DataTermino,\n"
                                   "  T.Descricao as DescricaoTreinamento\n"
                                   "from TreinamentosFuncionario TF\n"
                                   "  left outer join Treinamentos T on T.Pk = TF.fk_Treinamentos\n"
                                   "where TF.FK_FUNCIONARIOS = :Pk"),
                DetalheFuncionario("QOcorrencias", "updOcorrencias",
                                   "select O.Pk, O.FK_Funcionarios, O.Fk_TipoOcorrenciaFuncionario, O.Data, O.QuantidadeDias,\n"
                                   "  O.QuantidadeHoras, O.Historico, T.Descricao as DescricaoTipoOcorrencia\n"
                                   "from OcorrenciasFuncionario O\n"
                                   "  left outer join TipoOcorrenciaFuncionario T on T.Pk = O.Fk_TipoOcorrenciaFuncionario\n"
                                   "where O.FK_FUNCIONARIOS = :Pk"),
                DetalheFuncionario("QAfastamentos", "updAfastamentos",
                                   "select A.Pk, A.FK_Funcionarios, A.Fk_TipoAfastamento, A.DataSaida, A.DataRetorno,\n"
                                   "  A.DataPagamento, A.DiasAbono, A.Observacao, T.Descricao as DescricaoTipoAfastamento\n"
                                   "from AfastamentosFuncionario A\n"
                                   "  left outer join TipoAfastamento T on T.Pk = A.Fk_TipoAfastamento\n"
                                   "where A.FK_FUNCIONARIOS = :Pk"),
                DetalheFuncionario("QBeneficios", "updBeneficios",
                                   "select BF.Pk, BF.FK_Funcionarios, BF.FK_Beneficios, B.Descricao\n"
                                   "from BeneficiosFuncionarios BF\n"
                                   "  left outer join Beneficios B on B.Pk = BF.FK_Beneficios\n"
                                   "where BF.FK_FUNCIONARIOS = :Pk"),
                {.Nome = "QTransfereFuncionario",
                 .Sql = "select iResult from P_TransfereFuncionario(:iPkFuncOri, :IFK_Empresas, :dTransferencia)"}},
    .Provedores = {{.Nome = "dspFuncionarios", .DataSet = "QFuncionarios"},
                   {.Nome = "dspTransfereFuncionario", .DataSet = "QTransfereFuncionario"}},
};
