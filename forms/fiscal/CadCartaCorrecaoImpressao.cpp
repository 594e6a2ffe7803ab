// The correction letter's print button and the paper letter of a model-1
// series: the text-printer letter the customer signs and returns, printed
// once per copy chosen in the set-up, each copy on its own page.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/TextoImpressora.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CadCartaCorrecaoRegras.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/ConversoesDFe.h"

namespace RegrasCadCartaCorrecao {

namespace {

// The last line of the retifications; the closing lines follow.
constexpr int UltimaLinhaRetificacoes = 46;

// Finds the report by the name CriaRelatorioCarta gave it. That function has to have run for this
// screen, as the result is dereferenced with no test.
TKvRelatorio& RelatorioCarta(TTelaGenerica& Tela) {
  return dynamic_cast<TKvRelatorio&>(*Tela.FindComponent("RelatCartaCorrecao"));
}

// A row's field trimmed, as the letter prints it.
std::string Campo(const TClientDataSet& D, const char* Nome) { return Utf8::Apara(D.FieldByName(Nome).AsString()); }

// Holds what every copy of one letter needs, so that copies can be printed one after another
// without reading the irregularities again. It keeps references to the screen and to the company
// and customer datasets, which must outlive it.
class TCartaPapel {
public:
  TCartaPapel(TTelaGenerica& Tela, TKvClientDataSet& Empresa, TKvClientDataSet& Cliente)
      : FTela(Tela), FEmpresa(Empresa), FCliente(Cliente), FP(ObtemImpressora()) {
    // Walks the detail to its end and leaves the cursor there. The map puts the rows in code order
    // whatever their order on the screen, and if a code appears twice the later row replaces the
    // earlier one.
    TKvClientDataSet& I = *Tela.DataSetPorNome("cdsIrregularidades");
    for (I.First(); !I.Eof(); I.Next())
      FIrregularidades[I.FieldByName("Codigo").AsInteger()] = {Campo(I, "Descricao"),
                                                               I.FieldByName("Retificacao").AsString()};
  }

  void ImprimeCopia() {
    FP.AtribuiPosicao(0, 0);
    Cabecalho();
    int Linha = 28;
    for (const auto& [Codigo, Irregularidade] : FIrregularidades) {
      // The text starts at column 8, so 125 characters end exactly at column 132, the width of the
      // ruled lines.
      std::vector<std::string> Linhas = QuebraTextoEmLinhas(Irregularidade.Retificacao, 125);
      // An empty retification still gets one blank line, or its code would not be printed at all.
      if (Linhas.empty()) Linhas.emplace_back();
      for (size_t L = 0; L < Linhas.size(); ++L, ++Linha) {
        // Tested before printing and not after, so a page is turned only when there is another
        // line to print: 19 lines fill 28 to 46 and stay on one page, and the twentieth opens the
        // next.
        if (Linha > UltimaLinhaRetificacoes) {
          FP.NovaPagina();
          Cabecalho();
          Linha = 28;
        }
        // The code stands only beside the first line of its text; lines that follow, even on a new
        // page, leave the column blank.
        if (L == 0) Na(Linha, 3, std::to_string(Codigo));
        Na(Linha, 8, Utf8::AparaDireita(Linhas[L]));
      }
    }
    Fecho();
    FP.NovaPagina();
  }

private:
  struct TIrregularidade {
    std::string Descricao, Retificacao;
  };

  // All the letter's text passes through here, so the conversion for the printer is made in this
  // one place.
  void Na(int Linha, int Coluna, const std::string& Texto) {
    FP.ImprimeNaPosicao(static_cast<std::uint16_t>(Linha), static_cast<std::uint16_t>(Coluna), true,
                        TextoParaImpressora(Texto));
  }
  // The stamp's frame is 47 columns wide, 45 of text between two bars, and spans columns 85 to
  // 131.
  void Carimbo(int Linha, const std::string& Texto) { Na(Linha, 85, "|" + PadC(Texto, 45, ' ') + "|"); }
  std::string Empresa(const char* Nome) const { return Campo(FEmpresa, Nome); }
  std::string Cliente(const char* Nome) const { return Campo(FCliente, Nome); }

  // One column of the check-box grid.
  std::string Quadro(int Codigo) const {
    // A code is ticked when the letter has a row for it; the row's description matters only from
    // 20 on.
    const auto Achada = FIrregularidades.find(Codigo);
    const bool Marcada = Achada != FIrregularidades.end();
    // The list counts from 0 and the codes from 1, so code 1 reads entry 0. The heading asks for
    // codes 1 to 27, and the list must have at least that many entries.
    const std::string& Item = DescricoesIrregularidades()[static_cast<size_t>(Codigo - 1)];
    std::string Texto = std::string("(") + (Marcada ? "X" : " ") + ") ";
    // Four characters of box and 38 of text make a 42-column cell; three cells and two gaps of two
    // come to 130, inside the 132 of the page.
    if (Codigo <= 19) return Texto + PadR(Item, 38, ' ');
    // From 20 on only the first three characters of the list entry are used, and a ticked code
    // adds its typed description: 3 plus 35 is again 38. An unticked one is left short, which
    // shifts nothing because these codes fall in the last column of the grid.
    return Texto + Left(Item, 3) + (Marcada ? PadR(Achada->second.Descricao, 35, ' ') : std::string());
  }

  void Cabecalho() {
    // The date is the day of printing, not the letter's own DataEmissao.
    Na(1, 1, Empresa("Municipio") + ", " + DataPorExtenso(Date()));
    Na(1, 85, "+- Carimbo Padronizado de Cnpj ---------------+");
    Na(2, 85, "|" + std::string(45, ' ') + "|");
    // The company's number at normal pitch, in bold.
    FP.DesligaCompactado();
    // At normal pitch each column is wider, hence 56 and 58 here against 85 for the rest of the
    // stamp.
    FP.LigaNegrito();
    const std::string Cnpj = Empresa("Cnpj");
    if (!Cnpj.empty()) Na(2, 56, Cnpj);
    else Na(2, 58, Empresa("Cpf"));
    FP.LigaCompactado();
    FP.DesligaNegrito();
    Na(3, 1, "A " + Cliente("Nome"));
    Carimbo(3, Empresa("Nome"));
    std::string Rua = Cliente("Endereco");
    // Number and complement bring their own separators, so a blank one leaves no stray comma or
    // dash: "Rua A", "10" and "Sala 2" give "Rua A, 10 - Sala 2".
    if (!Cliente("Numero").empty()) Rua += ", " + Cliente("Numero");
    if (!Cliente("Complemento").empty()) Rua += " - " + Cliente("Complemento");
    Na(4, 1, Rua);
    Carimbo(4, Empresa("Endereco") + ", " + Empresa("Numero") +
                   (Empresa("Complemento").empty() ? std::string() : " - " + Empresa("Complemento")));
    Na(5, 1, Cliente("Bairro") + " - " + Cliente("Cidade") + " - " + Cliente("Estado") + " - Cep: " + Cliente("Cep"));
    Carimbo(5, Empresa("Bairro") + " - Cep: " + Empresa("Cep"));
    // One test decides both lines, so that the Cpf goes with the Rg and the Cnpj with the state
    // registration.
    const bool SemCnpj = Cliente("CNPJ").empty();
    Na(6, 1, SemCnpj ? "Cpf: " + Cliente("CPF") : "Cnpj..............: " + Cliente("CNPJ"));
    Carimbo(6, Empresa("Municipio") + " / " + Empresa("SiglaEstados"));
    Na(7, 1, SemCnpj ? "Rg.: " + Cliente("RG") : "Inscrição Estadual: " + Cliente("InscricaoEstadual"));
    Na(7, 85, "+" + std::string(45, '-') + "+");
    Na(9, 1, PadC("Prezado(s) Senhor(es): Ref.: Conferencia de Documento Fiscal e Comunicacao de Incorrecoes.", 132, ' '));
    TKvClientDataSet& C = FTela.DataSet();
    const TField& Emissao = C.FieldByName("DataEmissaoNota");
    // The series text comes from the row chosen in the series box.
    const std::string Serie =
        Campo(dynamic_cast<TKvDbLookupComboBox&>(*FTela.FindComponent("DBLCBSerie")).Dados(), "SERIENOTAFISCAL");
    Na(11, 1,
       PadC("Nossa Nota Fiscal No." + PadL(std::to_string(C.FieldByName("CodigoNota").AsInteger()), 6, '0') +
                " Serie: " + Serie + " de " + (Emissao.IsNull() ? std::string() : FormatDateTime("dd/mm/yy", Emissao.AsDateTime())),
            132, ' '));
    Na(13, 1, "Em face do que determina a legislação fiscal vigente, vimos pela  presente comunicar-lhe(s) que a Nota "
              "Fiscal em Referencia contem");
    Na(14, 1, "a(s) irregularidade(s) que abaixo apontamos, cuja solicitacao seja providenciada imediatamente.");
    for (int N = 1; N <= 9; ++N) Na(15 + N, 1, Quadro(N) + "  " + Quadro(N + 9) + "  " + Quadro(N + 18));
    Na(25, 1, std::string(132, '-'));
    Na(26, 1, "Codigo Retificacoes a serem consideradas");
    Na(27, 1, std::string(6, '-') + " " + std::string(125, '-'));
  }

  // The left box is 61 columns wide and the right-hand text 70, so each joined line has 131. All
  // line numbers are fixed; the last, 62, stays above the report's LinhaRodape of 64.
  void Fecho() {
    const std::string Branco = "|" + std::string(59, ' ') + "|";
    const std::string Borda = "+" + std::string(59, '-') + "+";
    const std::string Traco = "| " + std::string(57, '-') + " |";
    Na(47, 1, std::string(132, '-'));
    Na(49, 1, "Para evitar-se qualquer sancao fiscal, solicitamos acusarem o recebimento desta, na copia que a "
              "acompanha, devendo a via de V.S(as)");
    Na(50, 1, "ficar  arquivada juntamente com a Nota Fiscal em questão.");
    Na(52, 1, Borda + PadC("Sem outro motivo para o momento, subscrevamo-nos", 70, ' '));
    Na(53, 1, PadR("| Acusamos recebimento da 1a via", 60, ' ') + "|");
    Na(54, 1, Branco + PadC("Atenciosamente.", 70, ' '));
    Na(55, 1, Branco);
    Na(56, 1, Traco);
    Na(57, 1, "|                      (Local e Data)                       |");
    Na(58, 1, Branco);
    Na(59, 1, Branco);
    Na(60, 1, Traco + " " + std::string(69, '-'));
    Na(61, 1, "|                  (Carimbo e Assinatura)                   |" + PadC("(Carimbo e Assinatura)", 70, ' '));
    Na(62, 1, Borda + PadC(Empresa("Nome"), 70, ' '));
  }

  TTelaGenerica& FTela;
  TKvClientDataSet& FEmpresa;
  TKvClientDataSet& FCliente;
  TKvPrinter& FP;
  std::map<int, TIrregularidade> FIrregularidades;
};

// The order matters: server and provider first, then FetchParams, which brings the parameter list
// that ParamByName searches, then the value, and only then the opening.
void AbreDadosCarta(TTelaGenerica& Tela, TKvClientDataSet& D, const char* Provedor, const char* Parametro, int Valor) {
  D.RemoteServer = &Tela.Modulo();
  D.ProviderName = Provedor;
  D.FetchParams();
  D.Params.ParamByName(Parametro).Value = TValor::Inteiro32(Valor);
  D.Abre();
}

// The whole letter once per copy kept from the set-up.
void ImprimeCartaCorrecao(TTelaGenerica& Tela, int Copias) {
  TKvClientDataSet Empresa, Cliente;
  AbreDadosCarta(Tela, Empresa, "dspDadosEmpresa", "Fk_Empresa", KvAmbiente().PkEmpresa());
  // The customer is taken from the row chosen in the invoice box.
  const int Entidade =
      dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent("DbLCBNota")).Dados().FieldByName("FK_ENTIDADES").AsInteger();
  AbreDadosCarta(Tela, Cliente, "dspDadosEmitente", "Fk_Entidade", Entidade);
  // Controls are disabled because building the letter walks the irregularities, which the screen
  // would otherwise follow row by row.
  Tela.Barra().ComControlesDesabilitados([&] {
    TCartaPapel Carta(Tela, Empresa, Cliente);
    for (int Copia = 1; Copia <= Copias; ++Copia) Carta.ImprimeCopia();
  });
}

}  // namespace

// Called from the screen's constructor. The screen owns the report, so it is not deleted here.
void CriaRelatorioCarta(TTelaGenerica& Tela) {
  auto* Rel = new TKvRelatorio(&Tela);
  Rel->SetName("RelatCartaCorrecao");
  Rel->NomeFilaImpressao = "Carta de Correção";
  Rel->CabecalhoPadrao = false;
  Rel->RodapePadrao = false;
  Rel->UsaTelaConfiguracao = true;
  Rel->Compacta = true;
  Rel->LinhaRodape = 64;
  Rel->ForcaEjectFimRelatorio = true;
  // The report runs once; the letter repeats itself per copy.
  auto Copias = std::make_shared<int>(2);
  // The number chosen in the set-up is saved and the report's own is then set to 1; with 3 chosen,
  // ImprimeCopia runs three times in a single run. The counter is shared because both handlers use
  // it long after this function has returned.
  Rel->OnBeforeReset = [Rel, Copias](bool&) {
    *Copias = Rel->Copias;
    Rel->Copias = 1;
  };
  Rel->RotinaImpressao = [&Tela, Copias] { ImprimeCartaCorrecao(Tela, *Copias); };
}

void ImprimeCartaPapel(TTelaGenerica& Tela) {
  TKvRelatorio& Rel = RelatorioCarta(Tela);
  // Set at each printing, since the previous run left the report's number at 1.
  Rel.Copias = 2;
  Rel.Imprime();
}

void Imprime(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Tela.DataSet();
  // Nothing is printed without a record, or when the toolbar cannot load the current one.
  if (!C.Active() || C.IsEmpty() || !Tela.Barra().CarregaRegistroAtual(true, false)) return;
  if (!SerieNFe(Tela)) return ImprimeCartaPapel(Tela);
  if (Utf8::Apara(C.FieldByName("ProtocoloCCe").AsString()).empty())
    return Mensagem("CC-e não transmitida.", 1), void();
  ImprimeCCe(&Tela, C.Pk());
}

}  // namespace RegrasCadCartaCorrecao
