// The correction letters of the outgoing invoices: a paper letter for a
// model-1 series, a CC-e for an NF-e series, each with its irregularities.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CadCartaCorrecaoRegras.h"
#include "forms/fiscal/CamposOperacoesDFe.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cores.h"
#include "regras/fiscal/ConversoesDFe.h"

namespace {

namespace RC = RegrasCadCartaCorrecao;

// Takes the field by value and hands back the changed copy, so a field made by one of the
// CamposTela helpers can be given its component name inside the table below. The name matters
// because the handlers find the control by it: "DBLCBSerie" is looked up in the OnShow handler and
// in the rules, and "DBEDDataEmissao" is the key of an OnExit event.
DefinicaoCampo NomeadoCarta(const char* Nome, DefinicaoCampo C) {
  C.Nome = Nome;
  return C;
}

// The fields the authority's answer writes, shown only.
constexpr const char* SoLeituraCarta[] = {"ProtocoloCCe", "DataRecebimentoCCe", "HoraRecebimentoCCe",
                                          "NumeroSequenciaCCe"};

// Adds to the generic screen only the series and the invoice that a caller may pass. The opening
// routine fills them before the form is shown and the OnShow handler reads them; nothing else here
// uses them.
class TCadCartaCorrecao : public TTelaGenerica {
public:
  explicit TCadCartaCorrecao(TComponent* Dono);
  // Zero means that no value was passed: with PkSerie at 0 the OnShow handler leaves the screen as
  // it opened.
  int PkSerie = 0, PkNota = 0;
};

}  // namespace

// Declared ahead because the constructor needs the definition while the definition's factory needs
// the class. Without extern a const at namespace scope would be local to this unit.
extern const DefinicaoTela CadCartaCorrecao;

namespace {

// The base constructor gets the whole definition and runs first; the body then relies on the
// controls and the toolbar being there, so nothing of it can move ahead of the base call.
TCadCartaCorrecao::TCadCartaCorrecao(TComponent* Dono) : TTelaGenerica(Dono, CadCartaCorrecao) {
  // The control is dereferenced with no test, so each name in SoLeituraCarta has to stay a field
  // of the definition below; rename or remove one in both places together.
  for (const char* Campo : SoLeituraCarta) MostraSoLeitura(*ControleDoCampo(Campo));
  RC::CriaRelatorioCarta(*this);
  for (int I = 1; I <= 5; ++I)
    if (auto* Nota = dynamic_cast<TLabel*>(FindComponent("LbNotaGbCondicoes" + std::to_string(I))))
      Nota->Font()->SetColor(clRed);
  // The handler already on the toolbar is copied before it is replaced and is called first by the
  // new one. Assigning without this copy would drop whatever it did on entering edit mode.
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    RC::HabilitaBotoes(*this, true);
  };
  // The same chaining for the return to browsing, where the two buttons are enabled again.
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    RC::HabilitaBotoes(*this, false);
  };
  // Hooked to leaving the invoice with a different value, so passing through the field without
  // changing it does not ask again about replacing the irregularities.
  AoSairComOutroValor(*ControleDoCampo("FK_NOTAFISCALSAIDA"), DataSet(), "FK_NOTAFISCALSAIDA",
                      [this](const std::string&) {
                        // The paper series takes no numbering or copy from here; its invoice is
                        // checked by ConfereNota on the same exit.
                        if (RC::SerieNFe(*this)) RC::CopiaIrregularidadesUltimaCarta(*this);
                      });
}

}  // namespace

// Everything the generic screen needs is data here, and the parts are tied together by text: an
// event row names a dataset, a component or the form, then the event, then the function to run. A
// name changed in a field, a button or a detail must be changed in its event rows and in the rules
// too, as the compiler does not check these strings. Designated initialisers must also keep the
// order in which the members are declared.
extern const DefinicaoTela CadCartaCorrecao{
    .Classe = "TCadCartaCorrecao",
    .Caption = "Carta de Correção",
    .Rotina = "AbreCadCartaCorrecao",
    .Argumentos = "chave, série, nota",
    .Modulo = "DMCadCartaCorrecao",
    .Provedor = "dspCartaCorrecao",
    .DataSet = "cdsCartaCorrecao",
    .Barra = {.Nome = "TBarCartaCorrecao",
              .Tabela = "CARTACORRECAO",
              .Generator = "G_CARTACORRECAO",
              .CamposPesquisa = "CodigoNota|Código da Nota;CodSerieNota|Série da Nota;"
                                "DataEmissaoNota|Data de Emissao da Nota;DataEmissao|Data de Emissao Carta;"
                                "NomeCliente|Cliente;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {NomeadoCarta("DBLCBSerie", CamposTela::Lookup("FK_SerieNota", "Série", "SerieCartaCorrecao", true)),
               {.Campo = "FK_NOTAFISCALSAIDA", .Caption = "Nota", .Tipo = TTipoCampo::Lookup, .Nome = "DbLCBNota",
                .Obrigatorio = true, .Lookup = "NotasCartaCorrecao",
                .ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}}},
               NomeadoCarta("DBEDDataEmissao", CamposTela::Obrigatorio(CamposTela::Data("DataEmissao", "Emissão"))),
               NomeadoCarta("DBECHoraEmissao", CamposTela::Mascara("HoraEmissao", "Hora", 5, "99:99", true))},
    .Grupos = {{.Nome = "GbCondicoes",
                .Caption = "Condições de Uso da Carta de Correção",
                // The paragraph on two lines, so that the form fits the screen.
                .Notas = {"A Carta de correção é disciplinada pelo § 1º-A do art. 7º do Convênio S/N, de 15 de "
                          "dezembro de 1970 e pode ser utilizada para a",
                          "regularização de erro ocorrido na emissão de documento fiscal, desde que o erro não esteja "
                          "relacionado com:",
                          "I - as variáveis que determinam o valor do imposto tais como: base de cálculo, alíquota, "
                          "diferença de preço, quantidade, valor da operação ou da prestação;",
                          "II - a correção dos dados cadastrais que implique mudança do remetente ou destinatário;",
                          "III - a data de emissão ou de saída."}},
               {.Nome = "GbDadosCCe",
                .Caption = "Dados CC-e",
                .Campos = {CamposTela::Texto("ProtocoloCCe", "Protocolo", 50, false, 20),
                           CamposTela::Data("DataRecebimentoCCe", "Recebimento", true),
                           CamposTela::Mascara("HoraRecebimentoCCe", "", 8, "99:99:99", true),
                           {.Campo = "NumeroSequenciaCCe", .Caption = "Sequência", .Tipo = TTipoCampo::Numero,
                            .Digitos = 3, .MesmaLinha = true}}}},
    .Colunas = {{.Campo = "CODIGONOTA", .Titulo = "Nota", .Largura = 9},
                {.Campo = "NUMEROSEQUENCIACCE", .Titulo = "Seq.", .Largura = 4},
                {.Campo = "CODSERIENOTA", .Titulo = "Série", .Largura = 6},
                {.Campo = "DATAEMISSAONOTA", .Titulo = "Emis.Nota", .Largura = 10},
                {.Campo = "DATAEMISSAO", .Titulo = "Emis.Carta", .Largura = 10},
                {.Campo = "NOMECLIENTE", .Titulo = "Cliente", .Largura = 40},
                {.Campo = "PROTOCOLOCCE", .Titulo = "Protocolo", .Largura = 16}},
    .Detalhes = {{.Nome = "Irregularidades",
                  .Caption = "Irregularidades",
                  .DataSet = "cdsIrregularidades",
                  .CampoAninhado = "QIrregularidades",
                  .Generator = "G_IRREGULARIDADESCARTACORRECAO",
                  .CampoChave = "Codigo",
                  .Campos = {{.Campo = "Codigo", .Caption = "Irregularidade", .Tipo = TTipoCampo::Lista,
                              .Nome = "DBCBIrregularidade", .TamanhoDigitado = 4, .Obrigatorio = true,
                              .ItensFixos = DescricoesIrregularidades()},
                             NomeadoCarta("DBECDescricao", CamposTela::Texto("Descricao", "Descrição", 35, true)),
                             NomeadoCarta("DBMMRetificacoes",
                                          CamposTela::Obrigatorio(CamposTela::Memo("Retificacao", "Retificação", 500, 80)))},
                  .Colunas = {{.Campo = "Codigo", .Titulo = "Cód.", .Largura = 4},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 35},
                              {.Campo = "Retificacao", .Titulo = "Retificação", .Largura = 60}}}},
    .Botoes = {{"BtnNFe", "Consulta / Transmissão NF-e"}, {"BtnEmailArquivoXML", "Enviar CC-e por Email"}},
    .Eventos = {{"cdsCartaCorrecao", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   // An order already set on the dataset is kept when it opens again. Otherwise
                   // the letters of one invoice stand together in sequence, 1 before 2.
                   if (Tela.DataSet().IndexFieldNames().empty())
                     Tela.DataSet().SetIndexFieldNames("CodigoNota;NumeroSequenciaCCe");
                 }},
                {"cdsCartaCorrecao", "AfterInsert", RC::NovaCarta},
                {"cdsIrregularidades", "Codigo.OnChange", RC::MudaCodigo},
                {"cdsIrregularidades", "AfterScroll", RC::HabilitaDescricao},
                {"TbIrregularidades", "AfterModoEdicao", RC::HabilitaDescricao},
                {"TCadCartaCorrecao", "OnShow",
                 [](TTelaGenerica& Tela) {
                   auto& Carta = dynamic_cast<TCadCartaCorrecao&>(Tela);
                   // Opened without a series, the form just shows its records; from here on the
                   // handler starts a new letter for the given invoice.
                   if (Carta.PkSerie == 0) return;
                   // The click puts the dataset into insert mode and so fires AfterInsert, where
                   // NovaCarta stamps the date and time. It has to come before the two keys are
                   // written, since a dataset takes field values only while inserting or editing.
                   Tela.Barra().BotaoInclue()->Click();
                   TKvClientDataSet& C = Tela.DataSet();
                   // The series goes first because the invoice lookup takes its FK_SERIENOTA
                   // parameter from this field.
                   C.FieldByName("FK_SerieNota").SetAsInteger(Carta.PkSerie);
                   C.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Carta.PkNota);
                   // The keys were written by code and not picked by the user, so both boxes are
                   // brought up to date by hand before the rules read the chosen rows from them.
                   for (const char* Caixa : {"DBLCBSerie", "DbLCBNota"})
                     dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Caixa)).AtualizaExibicao();
                   RC::CopiaIrregularidadesUltimaCarta(Tela);
                 }},
                {"DbLCBNota", "OnExit", RC::ConfereNota},
                {"DBEDDataEmissao", "OnExit", RC::ValidaDataHoraEmissao},
                {"DBECHoraEmissao", "OnExit", RC::ValidaDataHoraEmissao},
                {"BtnGrava", "BeforePost", RC::ConfereGravacao},
                {"BtnGrava", "OnAfterClick", RC::AposGravar},
                {"BtnAltera", "OnClick", RC::ConfereAlteracao},
                {"BtnExclue", "OnClick", RC::ConfereExclusao},
                {"BtnNFe", "OnClick", RC::ConsultaTransmite},
                {"BtnEmailArquivoXML", "OnClick", RC::EnviaEmail},
                {"BtnImprime", "OnClick", RC::Imprime}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadCartaCorrecao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // A position the caller left out counts as 0. With {15} the screen opens on key 15 and
          // starts no letter; with {0, 3, 120} it starts a letter for series key 3 and invoice key
          // 120.
          const auto Valor = [&Valores](size_t I) { return I < Valores.size() ? Valores[I] : 0; };
          // The pointer destroys the form when the function ends, also when opening fails or
          // throws.
          std::unique_ptr<TCadCartaCorrecao> Tela(new TCadCartaCorrecao(Dono));
          // Both keys must be in place before ShowModal, since OnShow reads them.
          Tela->PkSerie = Valor(1);
          Tela->PkNota = Valor(2);
          // When Abre answers false the form is never shown; the routine returns 0 either way.
          if (Tela->Abre(Valor(0))) Tela->ShowModal();
          return 0;
        },
};
