// The carriers: the entity row as a carrier, with its addresses of types 1
// and 2, phones, internet addresses and contacts, saved together in one
// server transaction.
#include "forms/cadastros/DetalhesEntidade.h"
#include "forms/cadastros/EntidadesRegras.h"
#include "forms/comum/CamposTela.h"

namespace {

using namespace DetalhesEntidade;
using CamposTela::Cnpj;
using CamposTela::Lookup;
using CamposTela::Maiusculo;
using CamposTela::Memo;

// Starts from the header fields shared by the entity screens and appends the region, so a change
// to the shared header reaches this screen as well. The vector is a copy, so the addition stays
// local.
std::vector<DefinicaoCampo> CabecalhoTransportadora() {
  std::vector<DefinicaoCampo> C = Cabecalho();
  C.push_back(Lookup("FK_Regiao", "Região", "Regiao"));
  return C;
}

std::vector<DefinicaoEvento> EventosTransportadora() {
  std::vector<DefinicaoEvento> E = Eventos(false);
  // A screen event is addressed by the class name and a dataset event by the dataset name; these
  // texts must match Classe and DataSet in the definition below.
  E.push_back({"TCadTransportadoras", "OnShow", RegrasEntidades::LigaBarra});
  E.push_back({"cdsTransportadoras", "AfterInsert", RegrasEntidades::NovaEntidade});
  E.push_back({"cdsTransportadoras", "AfterScroll", RegrasEntidades::TravaPorRegistro});
  // The shared events come first in the list and the carrier's own follow, handed over to the
  // shared entity rules.
  return E;
}

}  // namespace

// Carriers live in ENTIDADES and use its generator and the numbering of customers and suppliers.
// What makes a new row a carrier is the defaults: Transportadora "S", with Fornecedor and Despesa
// "N", and a legal person to begin with. Fields, columns, details and events come from function
// calls that run during static initialisation, so those functions must not depend on a global of
// another source file that may not be initialised yet.
extern const DefinicaoTela CadTransportadoras{
    .Classe = "TCadTransportadoras",
    .Caption = "Transportadoras",
    .Rotina = "AbreCadTransportadoras",
    .Modulo = "DMCadTransportadoras",
    .Provedor = "dspCadTransportadoras",
    .DataSet = "cdsTransportadoras",
    .Barra = {.Nome = "TBarTransportadoras",
              .Tabela = "ENTIDADES",
              .Generator = "G_ENTIDADES",
              .Numeracao = "CLIENTES/FORNECEDORES",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelConsultaEntidades",
              .ValorImpressao = 2,
              .CamposPesquisa = "NOME|Nome;CODIGO|Código;NOMEREDUZIDO|Nome Fantasia;CNPJ|CNPJ;CPF|CPF;"
                                "DATACADASTRO|Data de Cadastro;INSCRICAOESTADUAL|Inscrição Estadual;"
                                "PESSOAJURIDICA|Pessoa Jurídica;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = CabecalhoTransportadora(),
    .Paginas = {{.Nome = "TabPrincipal",
                 .Caption = "Principal",
                 .Campos = {Pessoa()},
                 .Grupos = {{.Nome = "GrpPessoaJuridica",
                             .Caption = "Pessoa Jurídica",
                             .Campos = {Cnpj("CNPJ", "C.N.P.J."),
                                        Maiusculo("InscricaoEstadual", "Inscrição Estadual", 20, true)}},
                            GrupoPessoaFisica()}},
                {.Nome = "TabContatos", .Caption = "Contatos"},
                {.Nome = "TabObservacoes",
                 .Caption = "Observações",
                 .Campos = {Memo("Observacao", "Observações", 8192, 80)}}},
    .Colunas = Colunas(),
    .Detalhes = Detalhes("TabPrincipal", false),
    .Padroes = {{"Transportadora", "S"}, {"Fornecedor", "N"}, {"Despesa", "N"}, {"PessoaJuridica", "S"},
                {"SimplesNacional", "N"}, {"Fk_Situacao", "1"}, {"Fk_TipoConceito", "2"}, {"Fk_TipoBloqueio", "1"},
                {"Fk_Paises", "1"}},
    .Eventos = EventosTransportadora(),
};
