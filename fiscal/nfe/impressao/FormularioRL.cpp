/*
 * Turns forms built from named controls into a preview, a print run or a PDF, and holds the
 * formatting and placement helpers the forms share. A form places its controls through the Poe
 * functions and later finds them by name to fill them in. The output functions prepare the whole
 * list as one job and take their settings from its first form: the printer's options for preview
 * and printing, the title and keywords for PDF. An empty list produces no output.
 */
#include "fiscal/nfe/impressao/FormularioRL.h"

#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"
#include "platform/report/Documento.h"
#include "platform/report/Paginas.h"
#include "platform/report/Trabalho.h"
#include "platform/report/Unidades.h"
#include "platform/report/Visualizacao.h"

TFormularioRL::TFormularioRL(TAparenciaDANFeRL& Componente, std::string NomeRelatorio)
    : ComponenteDANFE(Componente), Relatorio(std::move(NomeRelatorio)) {}

TFormularioRL::~TFormularioRL() = default;

// A missing band throws std::logic_error, as Controle does for controls, so callers use the
// reference without a null check.
Rel::TBanda& TFormularioRL::Banda(std::string_view Nome) const {
  if (Rel::TBanda* B = Relatorio.ProcuraBanda(Nome)) return *B;
  throw std::logic_error("banda inexistente: " + std::string(Nome));
}

// The factor is relative to the design: with 96 units per inch, a NovaEscala of 192 doubles it and
// 96 leaves it unchanged. The test for more than zero keeps a zero or negative factor out of
// Rel::Escala.
void TFormularioRL::AjustaEscala() {
  if (ComponenteDANFE.AlterarEscalaPadrao && ComponenteDANFE.NovaEscala > 0)
    Rel::Escala(Relatorio, ComponenteDANFE.NovaEscala / Rel::UnidadesPorPolegada);
}

void TFormularioRL::AplicaFonte(int TagNegrito) {
  const TFonte& Fonte = ComponenteDANFE.Fonte;
  Relatorio.ParaCadaBanda([&](Rel::TBanda& B) {
    for (const auto& O : B.Objetos()) {
      auto* R = dynamic_cast<Rel::TRotulo*>(O.get());
      if (!R) continue;
      switch (Fonte.Nome) {
        case nfTimesNewRoman: R->Fonte.Nome = "Times New Roman"; break;
        case nfCourierNew:
          R->Fonte.Nome = "Courier New";
          // Relative to the current size: an 11 point label becomes 10, and a second call on the
          // same form would take off another point. Run this once per form.
          R->Fonte.Tamanho -= 1;
          break;
        case nfArial: R->Fonte.Nome = "Arial"; break;
      }
      // PoeRotulo gives untagged labels the tag 0, so a TagNegrito of 0 has to mean "leave bold
      // alone", or those labels would follow Fonte.Negrito too.
      if (TagNegrito != 0 && R->Tag == TagNegrito) R->Fonte.Negrito = Fonte.Negrito;
    }
  });
}

// Both labels must exist on the form even when they end up hidden, since Rotulo throws on an
// unknown name. The portrait invalidation form names its label rllblSistema and fills it itself.
void TFormularioRL::MostraSistemaEUsuario() {
  auto& Sistema = Rotulo("rllSistema");
  Sistema.Texto = ComponenteDANFE.Sistema;
  Sistema.Visivel = !ComponenteDANFE.Sistema.empty();
  auto& Usuario = Rotulo("rllUsuario");
  Usuario.Texto = "DATA / HORA DA IMPRESSÃO: " + FormataDataHora(Now()) + " - " + ComponenteDANFE.Usuario;
  Usuario.Visivel = !ComponenteDANFE.Usuario.empty();
}

// The number goes in formatted, as 000.000.123, while the CNPJ or CPF is written just as the note
// holds it.
void TFormularioRL::PreencheInfoPdf(const std::string& Prefixo, const TNFe& NFe, bool ComValor) {
  const std::string Numero = NumeroNota(NFe.ide.nNF);
  RLPDFFilter1.Titulo = Prefixo + "Nota fiscal nº " + Numero;
  RLPDFFilter1.PalavrasChave = "Número:" + Numero + "; Data de emissão: " + Data(NFe.ide.dEmi) +
                               "; Destinatário: " + NFe.dest.xNome + "; CNPJ: " + NFe.dest.CNPJCPF;
  if (ComValor)
    RLPDFFilter1.PalavrasChave +=
        "; Valor total: " + DuasCasas(static_cast<double>(NFe.total.ICMSTot.vNF.ParaReal()));
}

Rel::TDocumento PreparaFormularios(const TFormulariosRL& Formularios) {
  Rel::TTrabalho Trabalho;
  for (const auto& F : Formularios) {
    // Has to be set before Prepara builds the pages.
    F->Relatorio.ReiniciaNumeracao = true;
    Trabalho.Adiciona(F->Relatorio);
  }
  return Trabalho.Prepara();
}

void ImprimeFormularios(const TFormulariosRL& Formularios, const std::string& Titulo) {
  if (Formularios.empty()) return;
  // The first form's printer decides for the whole list, so forms sharing a job should come from
  // the same printer component.
  const TAparenciaDANFeRL& Componente = Formularios.front()->ComponenteDANFE;
  const Rel::TDocumento Documento = PreparaFormularios(Formularios);
  if (Componente.MostraPreview) {
    Rel::Visualiza(Documento, Titulo);
    return;
  }
  Rel::TOpcoesImpressao Opcoes;
  TDFeReportFortes::ConfiguraImpressao(Opcoes, Componente);
  Rel::Imprime(Documento, Opcoes);
}

namespace {

// The pages under the PDF's own title, also when it has none.
Rel::TDocumento ComTituloDoPdf(const Rel::TDocumento& Documento, const Rel::TOpcoesPdf& Opcoes) {
  // The title is changed in a copy of the data, so the prepared document passed in keeps its own.
  // An empty Opcoes.Titulo replaces the title as well.
  auto Dados = std::make_shared<Rel::TDadosDocumento>(Documento.Dados());
  Dados->Titulo = Opcoes.Titulo;
  return Rel::TDocumento(std::move(Dados));
}

template <class TDestino>
void GravaPdfDe(const TFormulariosRL& Formularios, TDestino& Destino) {
  if (Formularios.empty()) return;
  // A reference into the first form, so a title or keywords set on it while PreparaFormularios
  // runs still reach the PDF.
  const Rel::TOpcoesPdf& Opcoes = Formularios.front()->RLPDFFilter1;
  Rel::GravaPdf(ComTituloDoPdf(PreparaFormularios(Formularios), Opcoes), Destino, Opcoes);
}

}  // namespace

void GravaPdfFormularios(const TFormulariosRL& Formularios, const std::string& Arquivo) {
  GravaPdfDe(Formularios, Arquivo);
}

void GravaPdfFormularios(const TFormulariosRL& Formularios, std::ostream& Saida) {
  GravaPdfDe(Formularios, Saida);
}

std::string Data(TDateTime Valor) { return Valor == 0 ? std::string() : FormatDateTime("dd/mm/yyyy", Valor); }

// Longer numbers are kept whole: Zeros(7, 3) gives 007 and Zeros(1234, 3) gives 1234. The size
// test also keeps the unsigned subtraction from wrapping round.
std::string Zeros(int Valor, size_t Digitos) {
  std::string Texto = std::to_string(Valor);
  return Texto.size() < Digitos ? std::string(Digitos - Texto.size(), '0') + Texto : Texto;
}

std::string DuasCasas(double Valor) { return FormataComMascara(Valor, ",0.00"); }

std::string DuasCasas(const TDecimal& Valor) { return FormataComMascara(Valor, ",0.00"); }

std::string NumeroNota(int Numero) { return FormataNumeroDocumentoFiscal(std::to_string(Numero)); }

TTextosParte TextosParte(const std::string& Nome, const std::string& CNPJCPF,
                         const TEndereco& Endereco, const std::string& IE) {
  std::string Logradouro = Endereco.xLgr + ", " + Endereco.nro;
  if (!Endereco.xCpl.empty()) Logradouro += " " + Endereco.xCpl;
  // The values follow the field order of TTextosParte. All are strings, so a swapped pair would
  // still compile and only show up under the wrong caption.
  return {Nome,
          FormataCnpjOuCpf(CNPJCPF),
          Logradouro,
          Endereco.xBairro,
          FormataCepNumerico(Endereco.CEP),
          Endereco.xMun,
          FormataTelefonePorTamanho(Endereco.fone, ""),
          Endereco.UF,
          IE};
}

Rel::TRotulo& PoeRotulo(Rel::TContainer& Onde, const std::string& Nome, const std::string& Texto,
                        double X, double Y, double L, double A, double Pontos, bool Negrito,
                        Rel::TAlinhamento Alinhamento, int Tag) {
  auto& R = Onde.Adiciona<Rel::TRotulo>(Nome, X, Y, L, A);
  R.Texto = Texto;
  R.Fonte.Tamanho = Pontos;
  R.Fonte.Negrito = Negrito;
  R.Alinhamento = Alinhamento;
  R.Tag = Tag;
  return R;
}

Rel::TMemo& PoeMemo(Rel::TContainer& Onde, const std::string& Nome, double X, double Y, double L,
                    double A, double Pontos, Rel::TAlinhamento Alinhamento) {
  auto& M = Onde.Adiciona<Rel::TMemo>(Nome, X, Y, L, A);
  M.Fonte.Tamanho = Pontos;
  M.Alinhamento = Alinhamento;
  M.AutoTamanho = true;
  return M;
}

// Boxes get no name, so they can't be looked up one by one; code that restyles them walks the
// bands and picks them by type, as the invalidation PDF does.
Rel::TCaixa& PoeCaixa(Rel::TContainer& Onde, double X, double Y, double L, double A,
                      double LarguraBorda) {
  auto& C = Onde.Adiciona<Rel::TCaixa>({}, X, Y, L, A);
  C.LarguraBorda = LarguraBorda;
  return C;
}

Rel::TLinha& PoeLinha(Rel::TContainer& Onde, double X, double Y, double L) {
  return Onde.Adiciona<Rel::TLinha>({}, X, Y, L, 0);
}

Rel::TLinha& PoeVertical(Rel::TContainer& Onde, const std::string& Nome, double X, double Y, double A) {
  auto& L = Onde.Adiciona<Rel::TLinha>(Nome, X, Y, 0, A);
  L.Orientacao = Rel::TOrientacaoLinha::Vertical;
  return L;
}
