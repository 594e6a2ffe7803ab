/*
 * Prints a report whose single detail band is repeated for each row of the caller's dataset, and
 * delivers it to a file or a printer. One host exists at a time: Inicia makes it, Obtem reaches
 * it, Termina hands out the JPEG list and destroys it. The caller sets paper and region, places
 * objects on the band, points DataView at the rows and calls Executa. Bound objects are remembered
 * with their field name, and a hook on the band refills them from the current row. Paper and
 * region have to be set before bar codes are added, since placing a code uses the width they
 * leave.
 */
#include "Lib/printing/KvRaveEtiquetas.h"

#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/ObjetosBanda.h"
#include "Lib/printing/SaidaDocumento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/FieldDef.h"
#include "platform/report/Unidades.h"

namespace {

// Owns the host; references and pointers obtained from it end with the next Inicia or Termina.
std::unique_ptr<TKvRaveEtiquetas> HostEtiquetas;

}  // namespace

// FBanda points into FRelatorio, which is declared before it and is therefore already built when
// this initialiser runs.
TKvRaveEtiquetas::TKvRaveEtiquetas()
    : FBanda(&FRelatorio.AdicionaBanda(Rel::TTipoBanda::Detalhe, "DataBandEtiquetas", Rel::UnidadesDeMm(30))) {}

void TKvRaveEtiquetas::Inicia(const std::string& NomeImpressora, const std::string& ArquivoSaida, int Copias) {
  // Freed in a step of its own, so the old host is gone before the new one is constructed.
  HostEtiquetas.reset();
  HostEtiquetas.reset(new TKvRaveEtiquetas);
  HostEtiquetas->FImpressora = NomeImpressora;
  HostEtiquetas->FArquivoSaida = ArquivoSaida;
  HostEtiquetas->FCopias = Copias;
}

TKvRaveEtiquetas& TKvRaveEtiquetas::Obtem() {
  if (!HostEtiquetas) throw EKvImpressao("KvRaveEtiquetas não inicializado");
  return *HostEtiquetas;
}

// Without a host Arquivos is still overwritten, with an empty string, so a second call loses the
// list of the first if given the same variable.
void TKvRaveEtiquetas::Termina(std::string& Arquivos) {
  Arquivos = HostEtiquetas ? HostEtiquetas->FArquivosJpeg : std::string();
  HostEtiquetas.reset();
}

Rel::TRelatorio* TKvRaveEtiquetas::Pagina() { return &FRelatorio; }
TRegiaoForm* TKvRaveEtiquetas::Regiao() { return &FRegiao; }
Rel::TBanda* TKvRaveEtiquetas::Banda() { return FRelatorio.ProcuraBanda("DataBandEtiquetas"); }

void TKvRaveEtiquetas::DefinePapel(bool Carta, bool Rolo, bool DriverEtiqueta, double AlturaEtiqueta) {
  FCarta = Carta;
  FRolo = Rolo;
  FDriverEtiqueta = DriverEtiqueta;
  FAlturaEtiqueta = AlturaEtiqueta;
}

// The roll wins over the other flags: with FRolo set and a label height of 50 the sheet is 105 x
// 50 mm, whatever FCarta says. FCarta counts only when neither roll nor label driver is set.
Rel::TPapel TKvRaveEtiquetas::Papel() const {
  if (FRolo) return {105, FAlturaEtiqueta};
  if (!FDriverEtiqueta) return FCarta ? Rel::PapelCarta : Rel::PapelA4;
  return {105, 297};
}

// Looks at all fields of the row, not just the bound ones, and stops at the first that is not
// empty. Without a DataView the row counts as empty and the objects are hidden.
void TKvRaveEtiquetas::ValidaLinha() {
  bool Vazia = true;
  for (int I = 0; DataView && I < DataView->FieldCount() && Vazia; ++I)
    Vazia = DataView->Fields(I).AsString().empty();
  // Set in both directions, because the same objects serve each row: after a blank row they have
  // to be shown again.
  for (const auto& O : FBanda->Objetos()) O->Visivel = !Vazia;
}

Rel::TRotulo* TKvRaveEtiquetas::AdicionaTexto(double Rotacao, const std::string& Campo, const Rel::TFonte& Fonte,
                                              const std::string& Justificacao, const std::string& Nome,
                                              double Esquerda, double Topo, double Largura, double Altura) {
  Rel::TRotulo& T = PoeTexto(*FBanda, Nome, Fonte, Justificacao, Rotacao, Esquerda, Topo, Largura, Altura, {});
  // The object starts with no value; the hook in Prepara finds it through this entry and fills it
  // for each row.
  FLigados.push_back({&T, Campo});
  return &T;
}

Rel::TMemo* TKvRaveEtiquetas::AdicionaMemo(const std::string& Campo, const Rel::TFonte& Fonte,
                                           const std::string& Justificacao, const std::string& Nome, double Esquerda,
                                           double Topo, double Largura, double Altura) {
  Rel::TMemo& M = PoeMemo(*FBanda, Nome, Fonte, Justificacao, Esquerda, Topo, Largura, Altura, {});
  FLigados.push_back({&M, Campo});
  return &M;
}

Rel::TCodigoBarras* TKvRaveEtiquetas::AdicionaCodigoBarras(int Rotacao, Rel::TTipoCodigoBarras Tipo,
                                                           const std::string& Campo,
                                                           const std::string& Justificacao, const std::string& Nome,
                                                           double Esquerda, double Topo, double Altura,
                                                           double LarguraBarra) {
  // Width left for the band to the right of the region's edge: a 105 mm sheet with the region at 5
  // mm leaves 100 mm.
  const double LarguraBanda = Papel().Largura - FRegiao.Esquerda;
  Rel::TCodigoBarras& C =
      PoeCodigoBarras(*FBanda, LarguraBanda, Rotacao, Tipo, Justificacao, Nome, Esquerda, Topo, Altura, LarguraBarra, {});
  FLigados.push_back({&C, Campo});
  return &C;
}

Rel::TImagem* TKvRaveEtiquetas::AdicionaImagemDados(const std::string& Campo, const std::string& Nome,
                                                    double Esquerda, double Topo, double Largura, double Altura) {
  Rel::TImagem& I = PoeImagem(*FBanda, Nome, {}, Esquerda, Topo, Largura, Altura);
  FLigados.push_back({&I, Campo});
  return &I;
}

Rel::TImagem* TKvRaveEtiquetas::AdicionaImagem(std::string_view Imagem, double Esquerda, double Topo, double Largura,
                                               double Altura) {
  // Has no entry in FLigados, so each label shows the same picture; ValidaLinha still hides it on
  // a blank row.
  return &PoeImagem(*FBanda, "", Imagem, Esquerda, Topo, Largura, Altura);
}

Rel::TLinha* TKvRaveEtiquetas::AdicionaLinha(const std::string& Nome, Rel::TCor Cor, double LarguraLinha,
                                             double Esquerda, double Topo, double Largura, double Altura) {
  return &PoeLinha(*FBanda, Nome, Cor, LarguraLinha, Esquerda, Topo, Largura, Altura);
}

Rel::TCaixa* TKvRaveEtiquetas::AdicionaRetangulo(const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo,
                                                 double LarguraLinha, double Esquerda, double Topo, double Largura,
                                                 double Altura) {
  return &PoeCaixa(*FBanda, Nome, Cor, CorFundo, LarguraLinha, Esquerda, Topo, Largura, Altura, false);
}

Rel::TCaixa* TKvRaveEtiquetas::AdicionaElipse(const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo,
                                              double LarguraLinha, double Esquerda, double Topo, double Largura,
                                              double Altura) {
  return &PoeCaixa(*FBanda, Nome, Cor, CorFundo, LarguraLinha, Esquerda, Topo, Largura, Altura, true);
}

Rel::TDocumento TKvRaveEtiquetas::Prepara() {
  FRelatorio.Papel = Papel();
  FRelatorio.Margens = {FRegiao.Esquerda, FRegiao.Topo, 0, 0};
  // Evaluated when the report asks, not here. Both hooks capture this and read DataView at that
  // moment, so the dataset has to stay alive while the report is prepared.
  FRelatorio.Registros = [this] { return DataView ? DataView->RecordCount() : 0; };
  FBanda->AntesDeImprimir = [this](Rel::TBanda&, bool&) {
    // The report counts records from 0 and the dataset rows from 1, so record 0 reads row 1. This
    // moves the cursor of the caller's own dataset.
    DataView->SetRecNo(FRelatorio.RegistroAtual() + 1);
    // Needs the dataset already on the row, hence after SetRecNo.
    ValidaLinha();
    for (const auto& L : FLigados) {
      const std::string Valor = DataView->FieldByName(L.Campo).AsString();
      // The object's type decides where the value goes: a picture takes the field's string as its
      // bytes, while an object of none of these types keeps what it has.
      if (auto* Imagem = dynamic_cast<Rel::TImagem*>(L.Objeto)) {
        Imagem->CarregaDados(Valor);
      } else if (auto* Codigo = dynamic_cast<Rel::TCodigoBarras*>(L.Objeto)) {
        Codigo->Texto = Valor;
      } else if (auto* Texto = dynamic_cast<Rel::TRotulo*>(L.Objeto)) {
        Texto->Texto = Valor;
      }
    }
  };
  return FRelatorio.Prepara();
}

void TKvRaveEtiquetas::Executa() {
  // Labels have no page interval, so zeros stand where the form host passes its first and last
  // page. The answer is kept for Termina.
  FArquivosJpeg = EntregaDocumento(Prepara(), {FArquivoSaida, FImpressora, FCopias, 0, 0});
}
