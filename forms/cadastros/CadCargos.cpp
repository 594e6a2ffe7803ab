// The positions with their qualifications and the four lists of attributes,
// each list's rows of one attribute type.
#include "forms/cadastros/RecursosHumanosRegras.h"
#include "forms/comum/DefinicaoTela.h"

namespace RH = RegrasRecursosHumanos;

namespace {

// Derives the names of one attribute list from a single stem, so that the entries referring to
// each other stay in step: with Nome "Competencias" the dataset is "cdsCompetencias" and the page
// "TabCompetencias". The same two names are written out by hand in the Pagina calls and in the
// PadraoDoItem events below, so a renamed or added list has to be changed in all three places.
DefinicaoDetalhe Atributos(const char* Nome, const char* Caption, const char* Aninhado) {
  // The std::string around the first literal is what makes the + a concatenation, as two char
  // pointers cannot be added. The four lists share one generator and the same field and column;
  // what tells their rows apart is the type number of their PadraoDoItem event.
  return {.Nome = Nome,
          .Caption = Caption,
          .DataSet = std::string("cds") + Nome,
          .CampoAninhado = Aninhado,
          .Pagina = std::string("Tab") + Nome,
          .Generator = "G_ATRIBUTOSCARGO",
          .AceitaRepetidos = true,
          .Campos = {{.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 250, .TamanhoDigitado = 60,
                      .Obrigatorio = true}},
          .Colunas = {{.Campo = "Descricao", .Titulo = "Descrição", .Largura = 60}}};
}

// A page without fields of its own: its content comes from the detail whose .Pagina holds the same
// name, so the two strings must agree.
DefinicaoPagina Pagina(const char* Nome, const char* Caption) { return {.Nome = Nome, .Caption = Caption}; }

}  // namespace

// A const at namespace scope has internal linkage, so extern is what lets other units refer to
// this definition. The attribute types are fixed by the last four events: 1 for competences, 2 for
// abilities, 3 for experiences and 4 for knowledge. Swapping two numbers would give the new rows
// of one list the type of the other, and a further list needs a number not used here. The
// qualifications do not go through Atributos because they hold a lookup and have their own
// generator.
extern const DefinicaoTela CadCargos{
    .Classe = "TCadCargos",
    .Caption = "Cadastro de Cargos",
    .Rotina = "AbreCadCargos",
    .Modulo = "DMCadCargos",
    .Provedor = "dspCargos",
    .DataSet = "cdsCargos",
    .Barra = {.Tabela = "CARGOS", .Generator = "G_CARGOS", .CampoChave = "Codigo", .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "CBO", .Caption = "CBO", .Tipo = TTipoCampo::Numero, .Digitos = 6},
               {.Campo = "SalarioBase", .Caption = "Salário Base", .Tipo = TTipoCampo::Numero,
                .Picture = "999.999.999,99", .MesmaLinha = true},
               {.Campo = "Fk_GrauInstrucao", .Caption = "Instrução Mínima", .Tipo = TTipoCampo::Lookup,
                .Lookup = "GrauInstrucao"}},
    .Paginas = {Pagina("TabQualificacoes", "Qualificações"), Pagina("TabCompetencias", "Competências"),
                Pagina("TabHabilidades", "Habilidades"), Pagina("TabExperiencias", "Experiências"),
                Pagina("TabConhecimentos", "Conhecimentos"),
                {.Nome = "TabObservacao",
                 .Caption = "Observação",
                 .Campos = {{.Campo = "Observacao", .Caption = "Observação", .Tipo = TTipoCampo::Memo,
                             .TamanhoDigitado = 60}}}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40}},
    .Detalhes = {{.Nome = "Qualificacoes",
                  .Caption = "Qualificações",
                  .DataSet = "cdsQualificacoes",
                  .CampoAninhado = "QQualificacoesCargo",
                  .Pagina = "TabQualificacoes",
                  .Generator = "G_QUALIFICACOESCARGO",
                  .Campos = {{.Campo = "Fk_QualificacaoProfissional", .Caption = "Qualificação",
                              .Tipo = TTipoCampo::Lookup, .Obrigatorio = true, .Lookup = "QualificacaoProfissional"}},
                  .Colunas = {{.Campo = "DescricaoQualificacao", .Titulo = "Qualificação", .Largura = 50}}},
                 Atributos("Competencias", "Competências", "QCompetencias"),
                 Atributos("Habilidades", "Habilidades", "QHabilidades"),
                 Atributos("Experiencias", "Experiências", "QExperiencias"),
                 Atributos("Conhecimentos", "Conhecimentos", "QConhecimentos")},
    .Eventos = {RH::CopiaDescricao("cdsQualificacoes", "Fk_QualificacaoProfissional", "QUALIFICACAOPROFISSIONAL",
                                   "DESCRICAO", "DescricaoQualificacao"),
                RH::PadraoDoItem("cdsCompetencias", "FK_TipoAtributoCargo", 1),
                RH::PadraoDoItem("cdsHabilidades", "FK_TipoAtributoCargo", 2),
                RH::PadraoDoItem("cdsExperiencias", "FK_TipoAtributoCargo", 3),
                RH::PadraoDoItem("cdsConhecimentos", "FK_TipoAtributoCargo", 4)},
};
