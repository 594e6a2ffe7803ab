#include "forms/servicos/ImpressaoGuias.h"

#include <string>
#include <utility>

#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRaveForm.h"
#include "Lib/printing/KvRelatorio.h"
#include "platform/data/Conversao.h"
#include "platform/data/Valor.h"
#include "platform/interacao/LibMensagem.h"

using RegrasNotaServico::TGuia;
using RegrasNotaServico::TTipoGuia;

namespace {

// A copy of a guide: 190 mm wide, 130 mm tall, from its top.
constexpr double EsquerdaGuia = 15, LarguraGuia = 190, AlturaGuia = 130;
constexpr double TopoCopias[] = {10, 152};
constexpr double ColunaCampos = 115, AlturaCampo = 12;

struct TDesenhoGuia {
  TKvRaveForm& Form;
  int Pagina;
  double Topo;
  std::string Sufixo;

  void Caixa(double X, double Y, double L, double A) const {
    Form.AdicionaRetangulo(Pagina, "", Rel::clPreto, Rel::clBranco, 0.3, EsquerdaGuia + X, Topo + Y, L, A);
  }
  void Texto(const std::string& Nome, double X, double Y, double L, const std::string& Valor, double Tamanho = 9,
             bool Negrito = false, const char* Justificacao = "E") const {
    Rel::TFonte Fonte;
    Fonte.Tamanho = Tamanho;
    Fonte.Negrito = Negrito;
    Form.AdicionaTexto(Pagina, Nome.empty() ? "" : Nome + Sufixo, Fonte, Justificacao, 0, EsquerdaGuia + X, Topo + Y, L,
                       5, Valor);
  }
  void Memo(const std::string& Nome, double X, double Y, double L, double A, const std::string& Valor) const {
    Rel::TFonte Fonte;
    Fonte.Tamanho = 8;
    Form.AdicionaMemo(Pagina, Nome + Sufixo, Fonte, "E", EsquerdaGuia + X, Topo + Y, L, A, Valor);
  }
  // A numbered field of the right column: its caption over its value.
  void Campo(int Linha, const std::string& Caption, const std::string& Nome, const std::string& Valor) const {
    const double Y = Linha * AlturaCampo;
    Caixa(ColunaCampos, Y, LarguraGuia - ColunaCampos, AlturaCampo);
    Texto("", ColunaCampos + 1.5, Y + 1, LarguraGuia - ColunaCampos - 3, Caption, 6);
    Texto(Nome, ColunaCampos + 1.5, Y + 5.5, LarguraGuia - ColunaCampos - 4, Valor, 10, true, "D");
  }
};

void DesenhaGps(const TDesenhoGuia& D, const TGuia& G) {
  D.Caixa(0, 0, ColunaCampos, 2 * AlturaCampo);
  D.Texto("", 2, 2, ColunaCampos - 4, "MINISTÉRIO DA PREVIDÊNCIA SOCIAL", 8, true);
  D.Texto("", 2, 8, ColunaCampos - 4, "GUIA DA PREVIDÊNCIA SOCIAL - GPS", 11, true);
  D.Caixa(0, 2 * AlturaCampo, ColunaCampos, 3 * AlturaCampo);
  D.Texto("", 1.5, 2 * AlturaCampo + 1, ColunaCampos - 3, "1 - NOME OU RAZÃO SOCIAL / FONE / ENDEREÇO", 6);
  D.Memo("MMNome", 2, 2 * AlturaCampo + 5, ColunaCampos - 4, 9, G.Nome);
  D.Memo("MM1aLinhaEndereco", 2, 2 * AlturaCampo + 15, ColunaCampos - 4, 9, G.Endereco1);
  D.Texto("Tx2aLinhaEndereco", 2, 2 * AlturaCampo + 26, ColunaCampos - 4, G.Endereco2, 8);
  D.Caixa(0, 5 * AlturaCampo, ColunaCampos, AlturaGuia - 5 * AlturaCampo);
  D.Texto("", 1.5, 5 * AlturaCampo + 1, ColunaCampos - 3, "ATENÇÃO", 6);
  D.Memo("MMObservacao", 2, 5 * AlturaCampo + 5, ColunaCampos - 4, AlturaGuia - 5 * AlturaCampo - 7, G.Observacao);
  const TDecimal Zero;
  D.Campo(0, "3 - CÓDIGO DE PAGAMENTO", "TxCodigoPagamento", G.Codigo);
  D.Campo(1, "4 - COMPETÊNCIA", "TxCompetencia", G.Periodo);
  D.Campo(2, "5 - IDENTIFICADOR", "TxIdentificador", G.Identificador);
  D.Campo(3, "6 - VALOR DO INSS", "TxValorInss", ValorGuia(G.Valor));
  D.Campo(4, "7 -", "TxCampo07Valor", ValorGuia(Zero));
  D.Campo(5, "8 -", "TxCampo08Valor", ValorGuia(Zero));
  D.Campo(6, "9 - VALOR DE OUTRAS ENTIDADES", "TxValorOutrasEntidades", ValorGuia(Zero));
  D.Campo(7, "10 - ATM, MULTA E JUROS", "TxValorMulta", ValorGuia(Zero));
  D.Campo(8, "11 - TOTAL", "TxValorTotal", ValorGuia(G.Valor, true));
}

void DesenhaDarf(const TDesenhoGuia& D, const TGuia& G) {
  D.Caixa(0, 0, ColunaCampos, 3 * AlturaCampo);
  D.Texto("", 2, 2, ColunaCampos - 4, "MINISTÉRIO DA FAZENDA", 8, true);
  D.Texto("", 2, 7, ColunaCampos - 4, "SECRETARIA DA RECEITA FEDERAL DO BRASIL", 8, true);
  D.Texto("", 2, 13, ColunaCampos - 4, "Documento de Arrecadação de Receitas Federais", 9);
  D.Texto("", 2, 20, ColunaCampos - 4, "DARF", 14, true);
  D.Caixa(0, 3 * AlturaCampo, ColunaCampos, 2 * AlturaCampo);
  D.Texto("", 1.5, 3 * AlturaCampo + 1, ColunaCampos - 3, "01 NOME / TELEFONE", 6);
  D.Memo("MMNome", 2, 3 * AlturaCampo + 5, ColunaCampos - 4, 15, G.Nome);
  D.Caixa(0, 5 * AlturaCampo, ColunaCampos, AlturaGuia - 5 * AlturaCampo);
  D.Memo("MMObservacao", 2, 5 * AlturaCampo + 3, ColunaCampos - 4, AlturaGuia - 5 * AlturaCampo - 5, G.Observacao);
  const TDecimal Zero;
  D.Campo(0, "02 PERÍODO DE APURAÇÃO", "TxDataApuracao", G.Periodo);
  D.Campo(1, "03 NÚMERO DO CPF OU CNPJ", "TxCnpjCpf", G.Identificador);
  D.Campo(2, "04 CÓDIGO DA RECEITA", "TxCodigoReceita", G.Codigo);
  D.Campo(3, "05 NÚMERO DE REFERÊNCIA", "TxNumeroReferencia", "");
  D.Campo(4, "06 DATA DE VENCIMENTO", "TxDataVencimento", G.Vencimento);
  D.Campo(5, "07 VALOR DO PRINCIPAL", "TxValorPrincipal", ValorGuia(G.Valor));
  D.Campo(6, "08 VALOR DA MULTA", "TxValorMulta", ValorGuia(Zero));
  D.Campo(7, "09 VALOR DOS JUROS E / OU ENCARGOS DL - 1.025/69", "TxValorJuros", ValorGuia(Zero));
  D.Campo(8, "10 VALOR TOTAL", "TxValorTotal", ValorGuia(G.Valor, true));
}

// The printer's mode back to text pages when the run ends.
struct TModoGraficoGuias {
  TModoGraficoGuias() { ObtemImpressora().Modo = 1; }
  ~TModoGraficoGuias() { ObtemImpressora().Modo = 0; }
};

}  // namespace

std::string ValorGuia(const TDecimal& Valor, bool Sempre) {
  if (Valor.EhZero() && !Sempre) return "";
  return FormataNumero("#,##0.00", TValor::Decimal(Valor));
}

TKvRelatorioGuias::TKvRelatorioGuias() : FRelatorio(std::make_unique<TKvRelatorio>(nullptr)) {
  TKvRelatorio& R = *FRelatorio;
  R.NomeFilaImpressao = "Emissão de Guias";
  R.CabecalhoPadrao = false;
  R.RodapePadrao = false;
  R.PermiteIntervalo = false;
  R.PermiteCopias = false;
  R.PermiteCompactar = false;
  R.Compacta = false;
}

TKvRelatorioGuias::~TKvRelatorioGuias() = default;

bool TKvRelatorioGuias::ImprimeGuias(const std::vector<TGuia>& Guias) {
  ObtemImpressora().RecriaImpressoras();
  if (ObtemImpressora().SemImpressoras()) {
    Mensagem(MensagemSemImpressoraGuias, 1);
    return false;
  }
  const TModoGraficoGuias Modo;
  TKvRelatorio& R = *FRelatorio;
  R.RotinaImpressao = [&Guias] {
    TKvPrinter& P = ObtemImpressora();
    TKvRaveForm& Form = TKvRaveForm::Obtem();
    int Pagina = 0;
    for (const TGuia& G : Guias) {
      if (++Pagina > 1) P.NovaPaginaGrafica(Pagina, true, 0, 0);
      for (int Copia = 0; Copia < 2; ++Copia) {
        const TDesenhoGuia D{Form, Pagina, TopoCopias[Copia], std::to_string(Copia + 1)};
        if (G.Tipo == TTipoGuia::Gps)
          DesenhaGps(D, G);
        else
          DesenhaDarf(D, G);
      }
    }
  };
  const bool Imprimiu = R.Imprime();
  R.RotinaImpressao = nullptr;
  return Imprimiu;
}
