#pragma once
// The selects of the entity's detail tables that the customer, supplier and
// carrier nests share; each nest links them to its master by FK_ENTIDADES.
// The keys are read as expressions: a row the client inserts without one is
// keyed by the table's trigger, and the key still finds the row it modifies
// or deletes.
#include <string>

// Addresses; with a limit, only those whose type is below it.
inline std::string SqlEnderecosEntidade(bool ComDescricao, int TipoAbaixoDe = 0) {
  return std::string("select cast(A.Pk as integer) as Pk, A.FK_Estados, A.FK_Entidades, A.Endereco, A.FK_TipoEnderecos, "
                     "A.Numero, A.Bairro,\n"
                     "  A.Cidade, A.CEP, A.CNPJ, A.Complemento, A.CPF, A.CodigoMunicipio") +
         (ComDescricao ? ",\n  T.Descricao as DescricaoTipoEndereco\n"
                         "from EntidadesEnderecos A\n"
                         "  left outer join TipoEndereco T on T.Pk = A.FK_TipoEnderecos\n"
                       : "\nfrom EntidadesEnderecos A\n") +
         "where A.FK_ENTIDADES = :Pk" +
         (TipoAbaixoDe > 0 ? " and A.FK_TipoEnderecos < " + std::to_string(TipoAbaixoDe) : std::string());
}

inline const char* const SqlTelefonesEntidade =
    "select cast(F.Pk as integer) as Pk, F.FK_TipoTelefone, F.FK_Entidades, F.Telefone, F.Ramal,\n"
    "  T.Descricao as DescricaoTipoTelefone\n"
    "from EntidadesTelefone F\n"
    "  left outer join TipoTelefone T on T.Pk = F.FK_TipoTelefone\n"
    "where F.FK_ENTIDADES = :Pk";

// Internet addresses; the finance flag is left out where the nest has none.
inline std::string SqlInternetEntidade(bool ComFinanceiro) {
  return std::string("select cast(I.Pk as integer) as Pk, I.FK_TipoEnderecoInternet, I.FK_Entidades, "
                     "I.EnderecoInternet, I.EmissaoNFe,\n  ") +
         (ComFinanceiro ? "I.Financeiro, " : "") +
         "T.Descricao as DescricaoInternet\n"
         "from EntidadesInternet I\n"
         "  left outer join TipoEnderecoInternet T on T.Pk = I.FK_TipoEnderecoInternet\n"
         "where I.FK_ENTIDADES = :Pk";
}

inline const char* const SqlContatosEntidade =
    "select cast(C.Pk as integer) as Pk, C.FK_Entidades, C.FK_TipoContato, C.Codigo, C.Nome, C.Telefone, C.Fax, C.Email,\n"
    "  C.Funcao, C.Departamento, C.Celular, C.Skype, C.Padrao, T.Descricao as DescTipoContato\n"
    "from EntidadesContato C\n"
    "  left outer join TipoContatos T on T.Pk = C.FK_TipoContato\n"
    "where C.FK_ENTIDADES = :Pk";

// The customer's sellers.
inline const char* const SqlVendedoresEntidade =
    "select cast(VC.Pk as integer) as Pk, VC.FK_Entidades, VC.FK_Vendedores, V.Codigo as CodigoVendedor,\n"
    "  V.Nome as NomeVendedor, V.Ativo\n"
    "from VendedorCliente VC\n"
    "  left outer join Vendedor V on V.Pk = VC.FK_Vendedores\n"
    "where VC.FK_ENTIDADES = :Pk";

inline const char* const SqlComplementoEntidade =
    "select cast(C.Pk as integer) as Pk, C.FK_Entidades, C.FK_EstadoCivil, C.ValorAluguel, C.Sexo, C.NomePai, C.NomeMae,\n"
    "  C.Empresa, C.Cargo, C.DataAdmissao, C.Salario, C.Conjuge, C.Carteira, C.DataNascimento,\n"
    "  C.DataEmissaoRG, C.Observacoes, C.ResidenciaPropria, C.OrgaoEmissorRG, C.FK_ESTADOEMISSAORG\n"
    "from ComplementoEntidades C\n"
    "where C.FK_ENTIDADES = :Pk";

inline const char* const SqlContaCorrenteEntidade =
    "select cast(C.Pk as integer) as Pk, C.FK_Entidades, C.FK_Bancos, C.Agencia, C.NumeroConta, C.Observacao, C.Ativo,\n"
    "  B.CodigoBanco, B.Descricao as NomeBanco\n"
    "from EntidadesContaCorrente C\n"
    "  left outer join Bancos B on B.Pk = C.FK_Bancos\n"
    "where C.FK_ENTIDADES = :Pk";

inline const char* const SqlContaContabilEntidade =
    "select cast(C.Pk as integer) as Pk, C.FK_Historico, C.FK_AdmCartaoCredito, C.FK_ContaCorrente, C.FK_Entidades,\n"
    "  C.FK_TipoContaContabil, C.FK_Empresas, C.Conta\n"
    "from ContaContabilAnalitica C\n"
    "where C.FK_ENTIDADES = :Pk";
