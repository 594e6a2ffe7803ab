// The customer of a remote seller's file on a real database: found by CNPJ
// or CPF in the company scope and updated only where the file speaks, or
// created with its main address, e-mails, contact and seller; the
// telephones added at saving; a mistyped document creates nothing. The
// documents are python-stdnum's valid and invalid examples. The reading
// of a whole file checks the seller and payment-condition keys it carries.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "forms/vendas/ClienteVendaExterna.h"
#include "forms/vendas/LeituraVendaExterna.h"
#include "platform/base/Erros.h"
#include "platform/data/Field.h"
#include "tests/forms/SessaoTelas.h"

namespace ClienteVendaExternaTeste {

namespace VE = VendaExterna;

// Several values carry edge cases. The state registration, name, number and first telephone end in
// spaces, which must not reach the tables; the name has 31 characters padded to 60. The second
// telephone is empty, and both e-mails are the same address.
VE::TClienteArquivo Juridica(const std::string& Cnpj) {
  VE::TClienteArquivo C;
  C.PessoaJuridica = true;
  C.Cnpj = Cnpj;
  C.InscricaoEstadual = "123456789           ";
  C.Nome = "Comércio de Peças São João Ltda" + std::string(29, ' ');
  C.NomeReduzido = "Peças São João";
  C.Telefone1 = "(11)3333-4444 ";
  C.Telefone2 = "";
  C.Endereco = "Avenida Paulista";
  C.Numero = "1000  ";
  C.Bairro = "Bela Vista";
  C.Cidade = "São Paulo";
  C.Estado = "SP";
  C.Cep = "01310-100";
  C.NomeContato = "José Antônio";
  C.EmailContato = "jose@pecas.com.br";
  C.Email1 = "nfe@pecas.com.br";
  C.Email2 = "nfe@pecas.com.br";
  return C;
}

// PessoaJuridica is left at its default, which the tests see stored as N. The state XX matches no
// state, and there is no postal code, telephone or contact, so this customer shows what happens to
// the absent parts.
VE::TClienteArquivo Fisica(const std::string& Cpf) {
  VE::TClienteArquivo C;
  C.Cpf = Cpf;
  C.Nome = "Maria da Silva";
  C.NomeReduzido = "Maria";
  C.Endereco = "Rua Um";
  C.Estado = "XX";
  C.Email1 = "maria@casa.com";
  C.Email2 = "maria.fin@casa.com";
  return C;
}

// The tests share one real database per case, with seller 26 as the seller of the file.
class ClienteVendaExterna : public ::testing::Test {
protected:
  // The numbering row makes new customer codes predictable: with ULTIMONUMERO at 500, the first
  // customer created is expected to get 500 itself, not 501.
  void SetUp() override {
    Sessao.Executa({
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (26, 26, 'EXTERNO', 'S', 1)",
        "insert into PARAMETRONUMERACAO (PK, FK_GRUPOEMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
        " values (1, 1, 106, 'S', 500)",
    });
    // The postal table holds the code as bare digits, while the file writes 01310-100. The
    // procedure fills in only the municipality and returns no row for a code it does not find.
    Sessao.ConfiguraCorreio({
        "create table CEP (CEP varchar(8), IBGE integer)",
        "insert into CEP values ('01310100', 3550308)",
        "create procedure P_PESQUISARCEP (SCEP varchar(20)) returns (STIPO varchar(20), SLOGRADOURO varchar(100),"
        " SBAIRRO varchar(60), SCIDADE varchar(60), ICODIGOIBGE integer, SUF varchar(2)) as begin"
        " for select IBGE from CEP where CEP = :SCEP into :ICODIGOIBGE do suspend; end",
    });
  }
  // Read, telephones added and saved as the imports save.
  void Importa(const VE::TClienteArquivo& Arquivo) {
    // The order matters: Le opens and fills the data sets, AcrescentaTelefones adds the telephone
    // rows, which Le leaves out, and the save then writes everything in one transaction.
    TClienteVendaExterna Cliente;
    Cliente.Le(Arquivo, 26);
    Cliente.AcrescentaTelefones();
    ASSERT_TRUE(Cliente.cdsEntidades.GravaComTransacao()) << Cliente.cdsEntidades.UltimoErro();
  }
  TLinhas Linhas(const std::string& Sql) { return Sessao.Linhas(Sql); }

  TSessaoTelas Sessao;
};

}  // namespace ClienteVendaExternaTeste

using ClienteVendaExternaTeste::ClienteVendaExterna;
using ClienteVendaExternaTeste::Fisica;
using ClienteVendaExternaTeste::Juridica;
namespace VE = VendaExterna;

TEST_F(ClienteVendaExterna, NovaPessoaJuridicaEReimportada) {
  {
    // This reading is thrown away at the end of the block. The first import below still gets code
    // 500, so an unsaved reading uses up no number.
    TClienteVendaExterna Lido;
    Lido.Le(Juridica("16.727.230/0001-97"), 26);
    EXPECT_TRUE(Lido.cdsTelefones.IsEmpty());  // only the save adds them
    EXPECT_EQ(Lido.cdsEntidades.FieldByName("CalcTelefone1").AsString(), "(11)3333-4444");
  }
  // The second pass finds the customer by CNPJ and must leave exactly the same rows. Each query
  // expects a single line, so a second address, e-mail, contact, telephone or seller link would
  // fail it.
  for (int Vez = 0; Vez < 2; ++Vez) {
    SCOPED_TRACE(Vez);
    Importa(Juridica("16.727.230/0001-97"));
    EXPECT_EQ(Linhas("select CODIGO, NOME, NOMEREDUZIDO, PESSOAJURIDICA, INSCRICAOESTADUAL, CLIENTE, FORNECEDOR,"
                     " FK_SITUACAO, FK_GRUPOEMPRESAS, FK_EMPRESAS from ENTIDADES where CNPJ = '16.727.230/0001-97'"),
              (TLinhas{{"500", "Comércio de Peças São João Ltda", "Peças São João", "S", "123456789", "S", "N", "1",
                        "1", "null"}}));
    // The municipality 3550308 comes from the postal lookup, not from the file, and the state SP
    // is stored as key 35.
    EXPECT_EQ(Linhas("select A.FK_TIPOENDERECOS, A.ENDERECO, A.NUMERO, A.CEP, A.CODIGOMUNICIPIO, A.FK_ESTADOS"
                     " from ENTIDADESENDERECOS A join ENTIDADES E on E.PK = A.FK_ENTIDADES where E.CODIGO = 500"),
              (TLinhas{{"2", "Avenida Paulista", "1000", "01310-100", "3550308", "35"}}));
    // The two equal addresses become one row marked for both uses, instead of two rows with one
    // mark each.
    EXPECT_EQ(Linhas("select I.ENDERECOINTERNET, I.EMISSAONFE, I.FINANCEIRO, I.FK_TIPOENDERECOINTERNET"
                     " from ENTIDADESINTERNET I join ENTIDADES E on E.PK = I.FK_ENTIDADES where E.CODIGO = 500"),
              (TLinhas{{"nfe@pecas.com.br", "S", "S", "1"}}));
    EXPECT_EQ(Linhas("select C.NOME, C.EMAIL from ENTIDADESCONTATO C join ENTIDADES E on E.PK = C.FK_ENTIDADES"
                     " where E.CODIGO = 500"),
              (TLinhas{{"José Antônio", "jose@pecas.com.br"}}));
    // The empty second telephone produces no row.
    EXPECT_EQ(Linhas("select T.TELEFONE, T.FK_TIPOTELEFONE from ENTIDADESTELEFONE T"
                     " join ENTIDADES E on E.PK = T.FK_ENTIDADES where E.CODIGO = 500"),
              (TLinhas{{"(11)3333-4444", "2"}}));
    EXPECT_EQ(Linhas("select V.FK_VENDEDORES from VENDEDORCLIENTE V join ENTIDADES E on E.PK = V.FK_ENTIDADES"
                     " where E.CODIGO = 500"),
              (TLinhas{{"26"}}));
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from CLIENTES C join ENTIDADES E on E.PK = C.FK_ENTIDADES"
                         " where E.CODIGO = 500"),
            "0");
}

// Customer 70 has a business address, an e-mail marked for nothing and a
// credit limit; the file renames it and gives another e-mail beside it.
TEST_F(ClienteVendaExterna, ClienteConhecidoSoTrocaOQueOArquivoDiz) {
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CNPJ, PESSOAJURIDICA, CLIENTE, FK_GRUPOEMPRESAS,"
      " LIMITECREDITO, INSCRICAOCCM) values (70, 70, 'ANTIGO', 'ANT', '16.727.230/0001-97', 'S', 'S', 1, 500, 'CCM1')",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, FK_ESTADOS)"
      " values (700, 70, 2, 'RUA VELHA', 33)",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (701, 70, 4, 'ENTREGA')",
      "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, EMISSAONFE,"
      " FINANCEIRO) values (700, 70, 1, 'nfe@pecas.com.br', 'N', 'N')",
  });
  // The file differs from the stored customer in name and street, brings a second e-mail that is
  // new and a state, ZZ, that does not exist.
  VE::TClienteArquivo Arquivo = Juridica("16.727.230/0001-97");
  Arquivo.Email2 = "fin@pecas.com.br";
  Arquivo.Estado = "ZZ";
  Importa(Arquivo);
  // Code 70 is kept and no new number is taken. The credit limit and INSCRICAOCCM, about which the
  // file says nothing, keep their values; the cast only removes the decimals from the comparison.
  EXPECT_EQ(Linhas("select PK, CODIGO, NOME, cast(LIMITECREDITO as integer), INSCRICAOCCM from ENTIDADES"
                   " where CNPJ = '16.727.230/0001-97'"),
            (TLinhas{{"70", "70", "Comércio de Peças São João Ltda", "500", "CCM1"}}));
  // The business address edited in place, its unknown state left; the delivery address untouched.
  EXPECT_EQ(Linhas("select PK, ENDERECO, FK_ESTADOS from ENTIDADESENDERECOS where FK_ENTIDADES = 70 order by PK"),
            (TLinhas{{"700", "Avenida Paulista", "33"}, {"701", "ENTREGA", "null"}}));
  // The stored address keeps its N and N although the file gives it as the first e-mail. Only the
  // new row gets a mark, FINANCEIRO, because it came as the second e-mail.
  EXPECT_EQ(Linhas("select ENDERECOINTERNET, EMISSAONFE, FINANCEIRO from ENTIDADESINTERNET where FK_ENTIDADES = 70"
                   " order by ENDERECOINTERNET"),
            (TLinhas{{"fin@pecas.com.br", "N", "S"}, {"nfe@pecas.com.br", "N", "N"}}));
}

TEST_F(ClienteVendaExterna, NovaPessoaFisicaComEnderecoResidencial) {
  Importa(Fisica("390.533.447-05"));
  // A person gets address type 1, where a company gets 2. The unknown state is stored as null, and
  // with no postal code the municipality is 0.
  EXPECT_EQ(Linhas("select E.PESSOAJURIDICA, E.CNPJ, A.FK_TIPOENDERECOS, A.FK_ESTADOS, A.CODIGOMUNICIPIO"
                   " from ENTIDADES E join ENTIDADESENDERECOS A on A.FK_ENTIDADES = E.PK"
                   " where E.CPF = '390.533.447-05'"),
            (TLinhas{{"N", "null", "1", "null", "0"}}));
  // With two different addresses the marks are split: the first e-mail receives the invoices, the
  // second the financial messages.
  EXPECT_EQ(Linhas("select I.ENDERECOINTERNET, I.EMISSAONFE, I.FINANCEIRO from ENTIDADESINTERNET I"
                   " join ENTIDADES E on E.PK = I.FK_ENTIDADES where E.CPF = '390.533.447-05'"
                   " order by I.ENDERECOINTERNET"),
            (TLinhas{{"maria.fin@casa.com", "N", "S"}, {"maria@casa.com", "S", "N"}}));
  // The file names no contact, so no blank contact row may appear.
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADESCONTATO C join ENTIDADES E on E.PK = C.FK_ENTIDADES"
                         " where E.CPF = '390.533.447-05'"),
            "0");
}

TEST_F(ClienteVendaExterna, DocumentoErradoNaoCriaCliente) {
  const std::string Antes = Sessao.Valor("select count(*) from ENTIDADES");
  // Each document is wrong in its check digits alone; the CNPJ, for example, ends in 98 where the
  // valid one used above ends in 97.
  for (const VE::TClienteArquivo& Arquivo : {Juridica("16.727.230/0001-98"), Fisica("231.002.999-00")}) {
    TClienteVendaExterna Cliente;
    try {
      Cliente.Le(Arquivo, 26);
      // Reached only if Le accepts the document. One of the two strings is empty, so the failure
      // shows the one that was read.
      ADD_FAILURE() << Arquivo.Cnpj << Arquivo.Cpf;
    } catch (const EVEZuException& E) {
      // The message must quote the document as it stands in the file, so that the user can find
      // the mistyped one.
      EXPECT_NE(std::string(E.what()).find(Arquivo.PessoaJuridica ? Arquivo.Cnpj : Arquivo.Cpf), std::string::npos)
          << E.what();
    }
    // The refusal comes before the customer's data set is opened, so there is nothing left to
    // save.
    EXPECT_FALSE(Cliente.cdsEntidades.Active());
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES"), Antes);
}

// The company line of seller Vendedor (four hex digits) and the document
// line of condition Condicao, as a file in the test's folder.
TEST_F(ClienteVendaExterna, ChavesDoArquivoDaEmpresaOuDoGrupo) {
  // Seller 27 and condition 7 are the good rows, one owned by the company and the other by its
  // group. The others fail for one reason each: seller 28 is inactive, seller 29 and condition 8
  // belong to company 3, and condition 9 is not for receivables.
  Sessao.Executa({
      "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_EMPRESAS) values (27, 27, 'DA EMPRESA', 'S', 1)",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (28, 28, 'INATIVO', 'N', 1)",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_EMPRESAS) values (29, 29, 'DE FORA', 'S', 3)",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER, FK_GRUPOEMPRESAS)"
      " values (7, 7, 'GRUPO', 'S', 1)",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER, FK_EMPRESAS)"
      " values (8, 8, 'DE FORA', 'S', 3)",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER, FK_GRUPOEMPRESAS)"
      " values (9, 9, 'SO PAGAR', 'N', 1)",
  });
  const std::string Caminho = ::testing::TempDir() + "venda-externa-chaves.txt";
  // The seller is hexadecimal: 001A is 26, 001B is 27 and 0063 is 99, which does not exist. The
  // condition is decimal, may be padded, and when blank is accepted as no condition; a negative
  // number is refused like an unknown one.
  const struct {
    const char* Vendedor;
    const char* Condicao;
    const char* Recusa;  // nullptr: read
  } Casos[] = {
      {"001A", "         7", nullptr},
      {"001B", "          ", nullptr},
      {"001C", "0", "O vendedor 28 do arquivo não é um vendedor ativo da empresa."},
      {"001D", "0", "O vendedor 29 do arquivo não é um vendedor ativo da empresa."},
      {"0063", "0", "O vendedor 99 do arquivo não é um vendedor ativo da empresa."},
      {"001A", "8", "A condição de pagamento 8 do arquivo não é uma condição de recebimento da empresa."},
      {"001A", "9", "A condição de pagamento 9 do arquivo não é uma condição de recebimento da empresa."},
      {"001A", "99", "A condição de pagamento 99 do arquivo não é uma condição de recebimento da empresa."},
      {"001A", "-7", "A condição de pagamento -7 do arquivo não é uma condição de recebimento da empresa."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Vendedor) + " " + C.Condicao);
    // The line is read by position: PED, ten digits of document number and 52 spaces put the
    // condition after the first 65 characters.
    std::string Documento = "PED0000000042" + std::string(52, ' ') + C.Condicao;
    {
      // The inner block closes the file, and so flushes it, before it is read. Binary mode keeps
      // the line ends exactly as written.
      std::unique_ptr<FILE, int (*)(FILE*)> F(std::fopen(Caminho.c_str(), "wb"), std::fclose);
      const std::string Texto = "EMP    " + std::string(C.Vendedor) + "\r\n   F390.533.447-05\r\n" + Documento + "\r\n";
      std::fwrite(Texto.data(), 1, Texto.size(), F.get());
    }
    const auto Lido = LeArquivoVendaExterna(Caminho, VE::TDocumento::Pedido);
    // The result holds either the refusal text or the file's contents; std::get throws if it holds
    // the other one. The 42 is the document number from the PED line, not a seller's key.
    if (C.Recusa) EXPECT_EQ(std::get<std::string>(Lido), C.Recusa);
    else EXPECT_EQ(std::get<VE::TArquivoVendaExterna>(Lido).Documento.CodigoVendedor, 42);
  }
  // For a path that does not exist, the kind of document asked for decides the wording.
  EXPECT_EQ(std::get<std::string>(LeArquivoVendaExterna(Caminho + ".nenhum", VE::TDocumento::Pedido)),
            "Arquivo do Pedido não localizado.");
  EXPECT_EQ(std::get<std::string>(LeArquivoVendaExterna(Caminho + ".nenhum", VE::TDocumento::Orcamento)),
            "Arquivo do Orçamento não localizado.");
  std::remove(Caminho.c_str());
}

// Order 1 came from seller 26's document 42 (an external seller row), order
// 2 was typed with seller 26 (not external), order 3 has two external rows;
// quotation 1 is seller 26's document 42.
TEST_F(ClienteVendaExterna, DocumentoJaImportado) {
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (80, 80, 'CLIENTE', 'S', 1)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDOVENDEDOR) values (1, 1, 80, 42)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDOVENDEDOR) values (2, 1, 80, 43)",
      "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDOVENDEDOR) values (3, 1, 80, 44)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (1, 1, 26, 'S')",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (2, 2, 26, 'N')",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (3, 3, 26, 'S')",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, EXTERNO) values (4, 3, 26, 'S')",
      "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_VENDEDORES, CODIGOORCAMENTOVENDEDOR, FK_ENTIDADES)"
      " values (1, 1, 1, 26, 42, 80)",
  });
  // Order 43 is new although a row with that number exists, because its seller row is not
  // external. Order 44 matches two rows and is still one refusal. Quotations are looked up
  // separately, so 42 is refused for both kinds and 43 for neither.
  const struct {
    VE::TDocumento Documento;
    int Codigo;
    const char* Recusa;  // nullptr: a new document
  } Casos[] = {
      {VE::TDocumento::Pedido, 42, "Pedido já Importado."},
      {VE::TDocumento::Pedido, 43, nullptr},
      {VE::TDocumento::Pedido, 44, "Pedido já Importado."},
      {VE::TDocumento::Orcamento, 42, "Orçamento já Importado."},
      {VE::TDocumento::Orcamento, 43, nullptr},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    VE::TArquivoVendaExterna Arquivo;
    // The seller and the seller's own document number are all that is filled in; together they
    // identify an earlier import.
    Arquivo.Vendedor = 26;
    Arquivo.Documento.CodigoVendedor = C.Codigo;
    TDocumentoVendaExterna Documento(C.Documento);
    const std::optional<std::string> Recusa = Documento.Abre(Arquivo);
    if (C.Recusa) {
      // The substitute text makes a missing refusal fail the comparison instead of reading an
      // empty optional.
      EXPECT_EQ(Recusa.value_or("nenhuma"), C.Recusa);
      EXPECT_FALSE(Documento.cdsDocumento.Active());
    } else {
      EXPECT_FALSE(Recusa) << *Recusa;
      // A new document is ready to be filled: its data set is open but has no row yet, while after
      // a refusal it stays closed.
      EXPECT_TRUE(Documento.cdsDocumento.Active() && Documento.cdsDocumento.IsEmpty());
    }
  }
}
