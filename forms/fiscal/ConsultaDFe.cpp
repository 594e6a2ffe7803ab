/*
 * Shows the fiscal documents received by the company in a grid, where the user can ask for new
 * ones, send a manifestation, download the XML or import it as an incoming invoice. The screen
 * definition at the end ties the buttons and data set events to the form's methods, which work on
 * the current row. The latest event of that row decides which buttons are enabled, and this is
 * worked out again on opening, on scrolling and after a reread. Asking for new documents and
 * manifesting run inside AtualizandoDepois, and an import ends in Atualiza, so the grid shows
 * their outcome.
 */
#include "forms/fiscal/ConsultaDFe.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Rotinas.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

// A manifestation button: the kind passed to the operations, the latest
// event type it stands for and the kind's name in the question.
struct TBotaoManifestacaoDFe {
  const char* Nome;
  const char* Caption;
  int Tipo;
  int Evento;
  const char* NomeTipo;
};

// Tipo and Evento are two separate numberings: a confirmation is sent as kind 3 but is recognised
// on the row as event 2. The table feeds the button list, the click events, the enabling rule and
// the search in Manifesta, and its order is the order of the buttons.
constexpr TBotaoManifestacaoDFe BotoesManifestacaoDFe[] = {
    {"BtnCiencia", "Ciência da Emissão", 4, 1, "Ciência da Emissão"},
    {"BtnConfirmacao", "Confirmação", 3, 2, "Confirmação da Operação"},
    {"BtnDesconhecimento", "Desconhecimento", 5, 3, "Desconhecimento da Operação"},
    {"BtnOperNaoRealizada", "Oper. não Realizada", 6, 4, "Operação não Realizada"},
};

// Must stay equal to the Evento of BtnConfirmacao in the table, because download, import and the
// question after a manifestation all depend on it.
constexpr int EventoConfirmacaoDFe = 2;

int EventoDoDocumento(const TClientDataSet& Linha) { return Linha.FieldByName("PkTipoEvento").AsInteger(); }

bool NotaGeradaDoDocumento(const TClientDataSet& Linha) {
  return Linha.FieldByName("FK_NotaFiscalEntrada").AsInteger() != 0;
}

// The text colour of the row by its latest event, plain and selected.
TCoresLinha CoresDocumentoDFe(const TClientDataSet& Linha, const std::string&, bool Selecionada) {
  // Red goes in the low byte and blue in the third: (179, 179, 255) becomes 0xFFB3B3.
  constexpr auto Rgb = [](int R, int G, int B) { return static_cast<TColor>(R | (G << 8) | (B << 16)); };
  switch (EventoDoDocumento(Linha)) {
    case 1: return {.CorFonte = Selecionada ? Rgb(179, 179, 255) : clNavy};
    case 2: return {.CorFonte = Selecionada ? clLime : clGreen};
    case 3: return {.CorFonte = Selecionada ? Rgb(255, 128, 255) : clPurple};
    case 4: return {.CorFonte = Selecionada ? Rgb(255, 157, 157) : clRed};
    // A row with an event outside 1 to 4, such as one not yet manifested, gets no colour of its
    // own.
    default: return {};
  }
}

// The cast to a reference throws std::bad_cast if the events are ever attached to another form
// class.
TConsultaDFe& TelaConsultaDFe(TTelaGenerica& Tela) { return dynamic_cast<TConsultaDFe&>(Tela); }

std::vector<DefinicaoBotao> BotoesConsultaDFe() {
  std::vector<DefinicaoBotao> Botoes{{"BtnVerificaNotas", "Verifica Notas Recebidas"}};
  for (const TBotaoManifestacaoDFe& B : BotoesManifestacaoDFe) Botoes.push_back({B.Nome, B.Caption});
  Botoes.push_back({"BtnDownloadXML", "Download XML"});
  Botoes.push_back({"BtnImportaNF", "Importa NF"});
  return Botoes;
}

std::vector<DefinicaoEvento> EventosConsultaDFe() {
  const auto Habilita = [](TTelaGenerica& Tela) { TelaConsultaDFe(Tela).HabilitaBotoes(); };
  std::vector<DefinicaoEvento> Eventos{
      {"cdsDistribuicaoDFe", "AfterOpen",
       [Habilita](TTelaGenerica& Tela) {
         Tela.DataSet().FieldByName("Emissao").DisplayFormat = "dd/mm/yy";
         Tela.DataSet().FieldByName("Valor").DisplayFormat = "#0.00";
         // An opened list may be empty, and HabilitaBotoes then disables the row buttons and
         // clears the key.
         Habilita(Tela);
       }},
      {"cdsDistribuicaoDFe", "AfterScroll", Habilita},
      {"BtnVerificaNotas", "OnClick",
       [](TTelaGenerica& Tela) {
         TConsultaDFe& Consulta = TelaConsultaDFe(Tela);
         Consulta.AtualizandoDepois([&Consulta] { ConsultaDistribuicaoDFe(&Consulta, ""); });
       }},
      {"BtnDownloadXML", "OnClick", [](TTelaGenerica& Tela) { TelaConsultaDFe(Tela).BaixaXML(); }},
      {"BtnImportaNF", "OnClick", [](TTelaGenerica& Tela) { TelaConsultaDFe(Tela).ImportaNF(); }},
  };
  // Capturing B by reference is valid after the loop because it refers to an element of the static
  // table, not to a copy local to the loop.
  for (const TBotaoManifestacaoDFe& B : BotoesManifestacaoDFe)
    Eventos.push_back({B.Nome, "OnClick", [&B](TTelaGenerica& Tela) { TelaConsultaDFe(Tela).Manifesta(B.Tipo); }});
  return Eventos;
}

}  // namespace

// Declared ahead because the constructor hands it to the base class, while its definition, whose
// factory creates a TConsultaDFe, comes last.
extern const DefinicaoTela ConsultaDFe;

TConsultaDFe::TConsultaDFe(TComponent* Dono) : TTelaGenerica(Dono, ConsultaDFe) {
  // The values pair by position with Filtros in the definition: company, first date, last date.
  // The 60-day range must match the initial values given to the two edits below, or the first list
  // would not agree with the dates on screen.
  AtribuiFiltros({TValor::Inteiro32(KvAmbiente().PkEmpresa()), TValor::Data(Date() - 60), TValor::Data(Date())});
  // The range and the key over the grid, what the query built moved under them.
  TWinControl& Painel = PanelDados();
  // The shift is 29 pixels, so a control at top 8 moves to 37. It has to happen before the date
  // and key edits are created, or they would move down as well.
  const int Descida = 8 + 21;
  for (TControl* C : Painel.Controls()) C->SetTop(C->Top() + Descida);
  TDisposicao Linha(Painel, 0, 8, 8);
  Linha.Em(8, 8);
  EdEmissaoInicial = Cria<TKvEditDate>(*this, "EdEmissaoInicial");
  EdEmissaoInicial->SetAnoQuatroCasa(true);
  EdEmissaoInicial->AtribuiValorData(Date() - 60);
  Linha.Campo("Emissão de", *EdEmissaoInicial, LarguraDe("00/00/0000", *EdEmissaoInicial->Font()));
  EdEmissaoFinal = Cria<TKvEditDate>(*this, "EdEmissaoFinal");
  EdEmissaoFinal->SetAnoQuatroCasa(true);
  EdEmissaoFinal->AtribuiValorData(Date());
  Linha.Campo("até", *EdEmissaoFinal, LarguraDe("00/00/0000", *EdEmissaoFinal->Font()));
  EdChaveDFe = Cria<TEdit>(*this, "EdChaveDFe");
  EdChaveDFe->SetReadOnly(true);
  EdChaveDFe->SetTabStop(false);
  Linha.Campo("Chave DF-e", *EdChaveDFe, LarguraDe(54));
  // The range first on the keyboard road.
  EdEmissaoInicial->SetTabOrder(0);
  EdEmissaoFinal->SetTabOrder(1);
  for (TKvEditDate* Edit : {EdEmissaoInicial, EdEmissaoFinal})
    Edit->OnExit = [this, Edit](TComponent*) {
      // The list is read again only when the date differs from ValorEntrada, so passing through
      // the edit with the same date runs no query.
      if (Edit->LeValorData() != Edit->ValorEntrada()) Atualiza();
    };
  // The form grows by the same 29 pixels, so the controls moved down keep their room.
  SetClientHeight(ClientHeight() + Descida);
  SetClientWidth(std::max(ClientWidth(), Linha.Esquerda() + 8));
  FinalizaCarga();
}

// Returns 0 for a closed or empty list, which the callers take as no document to work on.
int TConsultaDFe::Documento() {
  return DataSet().Active() && !DataSet().IsEmpty() ? DataSet().FieldByName("PK").AsInteger() : 0;
}

void TConsultaDFe::HabilitaBotoes() {
  const bool ComLinha = Documento() != 0;
  const int Evento = ComLinha ? EventoDoDocumento(DataSet()) : 0;
  const auto Habilita = [this](const char* Nome, bool Habilitado) {
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(Habilitado);
  };
  // Awareness is offered only before any event, while the other three are offered unless they are
  // already the latest one. With event 0 all four are enabled; with event 1 only BtnCiencia is
  // disabled; with event 2 both BtnCiencia and BtnConfirmacao are disabled.
  for (const TBotaoManifestacaoDFe& B : BotoesManifestacaoDFe)
    Habilita(B.Nome, ComLinha && (B.Evento == 1 ? Evento < 1 : Evento != B.Evento));
  Habilita("BtnDownloadXML", ComLinha && Evento == EventoConfirmacaoDFe);
  // Import needs the confirmation, as the download does, and also a row with no incoming invoice
  // yet, so the same document is not offered for import twice.
  Habilita("BtnImportaNF", ComLinha && Evento == EventoConfirmacaoDFe && !NotaGeradaDoDocumento(DataSet()));
  EdChaveDFe->SetText(ComLinha ? DataSet().FieldByName("Chave").AsString() : "");
}

// The edits' dates must reach the parameters before the query is read again. The buttons are then
// set explicitly, so they match the row that is current after the reread.
void TConsultaDFe::Atualiza() {
  DataSet().Params.ParamByName("dEmissaoInicial").Value = TValor::Data(EdEmissaoInicial->LeValorData());
  DataSet().Params.ParamByName("dEmissaoFinal").Value = TValor::Data(EdEmissaoFinal->LeValorData());
  AtualizaConsulta();
  HabilitaBotoes();
}

void TConsultaDFe::AtualizandoDepois(const std::function<void()>& Operacao) {
  try {
    Operacao();
  } catch (...) {
    // The list is read again on failure too, since the operation may have changed something before
    // it stopped; the error then goes on to the caller.
    Atualiza();
    throw;
  }
  Atualiza();
}

void TConsultaDFe::Manifesta(int Tipo) {
  // The key is taken before the question and the reread, so the operation stays on the document
  // that was chosen even if the current row changes.
  const int Pk = Documento();
  if (Pk == 0) return;
  // Tipo must be one of the kinds in the table, because the entry found here is used at once for
  // the question.
  const TBotaoManifestacaoDFe* Botao = nullptr;
  for (const TBotaoManifestacaoDFe& B : BotoesManifestacaoDFe)
    if (B.Tipo == Tipo) Botao = &B;
  if (Mensagem(std::string("Tipo de Manifestação solicitada: ") + Botao->NomeTipo +
                   "\nConfirma a Manifestação do DF-e ?",
               3, bmNao) != mrYes)
    return;
  // Emptied first, so that the test below cannot take the path left by an earlier manifestation
  // for the one of this document.
  FCaminhoXML.clear();
  bool Registrada = false;
  AtualizandoDepois([&] { Registrada = ManifestaDFeDistribuido(this, Pk, Tipo, FCaminhoXML); });
  // The import is proposed only after a registered confirmation that left an XML path; the other
  // kinds end with the reread.
  if (Registrada && Botao->Evento == EventoConfirmacaoDFe && !FCaminhoXML.empty() &&
      Mensagem("Deseja importar a Nota Fiscal pelo XML ?", 3, bmNao) == mrYes)
    Importa(FCaminhoXML);
}

void TConsultaDFe::BaixaXML() {
  const int Pk = Documento();
  if (Pk == 0) return;
  // Read before the download, so it describes the row the user chose.
  const bool NotaGerada = NotaGeradaDoDocumento(DataSet());
  const std::string Caminho = ConsultaDFePorNSU(this, Pk);
  // An empty path means there is no file to offer, and the method ends without a message of its
  // own.
  if (Caminho.empty()) return;
  if (NotaGerada) {
    Mensagem("Download realizado com sucesso.", 2);
    return;
  }
  if (Mensagem("Download realizado. Deseja importar a Nota Fiscal pelo XML ?", 3, bmNao) == mrYes) Importa(Caminho);
}

void TConsultaDFe::ImportaNF() {
  const int Pk = Documento();
  if (Pk == 0) return;
  std::string Caminho = MontaCaminhoXMLNFeRecebida(this, DataSet().FieldByName("Chave").AsString());
  // The file is looked for on disk first, so the download is proposed only when the XML is not
  // there.
  if (!std::filesystem::exists(Caminho) &&
      Mensagem("Arquivo XML não localizado. Deseja realizar o download ?", 3, bmNao) == mrYes)
    Caminho = ConsultaDFePorNSU(this, Pk);
  if (!Caminho.empty()) Importa(Caminho);
}

void TConsultaDFe::Importa(const std::string& Caminho) {
  AbreRotinaNomeada("AbreGeraNFEntradaPeloXML", this, std::vector<TValorRotina>{Caminho});
  // The new invoice changes the row's NF column and the state of BtnImportaNF, which only a reread
  // brings to the screen.
  Atualiza();
}

// BotoesConsultaDFe and EventosConsultaDFe run while this object is initialised at program start.
// The table they read is constexpr, so it is already filled by then.
extern const DefinicaoTela ConsultaDFe{
    .Classe = "TConsultaDFe",
    .Caption = "Consulta Documentos Fiscais",
    .Rotina = "AbreConsultaDFe",
    .Argumentos = "",
    .Modulo = "DMCadDistribuicaoDFe",
    .Provedor = "dspDistribuicaoDFe",
    .DataSet = "cdsDistribuicaoDFe",
    .Tipo = TTipoTela::Consulta,
    .Colunas = {{.Campo = "Emissao", .Titulo = "Emissão", .Largura = 8},
                {.Campo = "Codigo", .Titulo = "Número", .Largura = 9},
                {.Campo = "EntradaSaida", .Titulo = "E/S", .Largura = 3},
                {.Campo = "NomeEmitente", .Titulo = "Emitente", .Largura = 36},
                {.Campo = "CNPJEmitente", .Titulo = "CNPJ", .Largura = 18},
                {.Campo = "Valor", .Titulo = "Valor", .Largura = 12},
                {.Campo = "DescricaoTipoEvento", .Titulo = "Manifestação", .Largura = 26},
                {.Campo = "CalcNFGerada", .Titulo = "NF", .Largura = 3}},
    .Botoes = BotoesConsultaDFe(),
    .Eventos = EventosConsultaDFe(),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TConsultaDFe(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // A query checks no right of its own: the form's, as the dialogs'.
          if (!VerificaDireito("ConsultaDFe", TipoDireito::Acesso)) return 0;
          // The form belongs to this pointer: ShowModal returns when the user closes it, and the
          // form is destroyed on leaving. It is shown only if Abre succeeds.
          const std::unique_ptr<TTelaGenerica> Tela(new TConsultaDFe(Dono));
          if (Tela->Abre(0)) Tela->ShowModal();
          return 0;
        },
    .Calculados = {{.Campo = "CalcNFGerada",
                    .Tamanho = 1,
                    .Calcula = [](const TClientDataSet& Linha) {
                      return TValor::Texto(NotaGeradaDoDocumento(Linha) ? "S" : "N");
                    }}},
    .Consulta = {.Filtros = {"iFK_Empresas", "dEmissaoInicial", "dEmissaoFinal"}},
    .CoresGrid = CoresDocumentoDFe,
};
