#include "forms/cadastros/CadConfiguracaoFormulariosRegras.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibConfiguracaoTexto.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/forms/LibSelecaoEmpresas.h"
#include "Lib/printing/LibCompactaCampos.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/cadastros/CadConfiguracaoFormularios.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"

namespace RegrasConfiguracaoFormularios {

namespace {

const char* const LinhaAlemDoFormulario = "Linha maior que o Tamanho do Formulario";

int Inteiro(TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : static_cast<int>(F.AsFloat());
}

TKvClientDataSet& Layout(TTelaGenerica& Tela) { return Tela.DataSet(); }
TKvClientDataSet& Areas(TTelaGenerica& Tela) { return Tela.Detalhe("Loops")->DataSet; }
TKvClientDataSet& Campos(TTelaGenerica& Tela) { return Tela.Detalhe("Campos")->DataSet; }

// Shows the message (of the kind given) and keeps the focus on the value when
// Recusa holds while the row is edited.
void Confere(TTelaGenerica& Tela, TClientDataSet& D, bool Recusa, const char* Texto, int Tipo = 1) {
  if (D.State() == TDataSetState::dsBrowse || !Recusa) return;
  Mensagem(Texto, Tipo);
  Tela.MantemFoco();
}

void ConfereLinhaDoLayout(TTelaGenerica& Tela, TClientDataSet& D, const char* Campo) {
  Confere(Tela, D, Inteiro(D, Campo) > Inteiro(Layout(Tela), "TAMANHOFORMULARIO"), LinhaAlemDoFormulario);
}

void SoSupervisor(TCustomButton* Botao) {
  if (KvAmbiente().SupervisorGeral) return;
  Mensagem("Apenas Usuários Supervisores podem executar esta operação", 1);
  Botao->InterrompeProcesso();
}

// Line 999 prints on the item's last line, where a wrapping field has no room.
void ConfereLinha999(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  Confere(Tela, C,
          Inteiro(Areas(Tela), "FK_TIPOLOOP") >= 2 && Inteiro(C, "LINHA") == 999 &&
              C.FieldByName("QUEBRALINHA").AsString() == "S",
          "Linha 999 não podem ser utilizados para campos com quebra de linha.");
}

// Changes the area's fields that Muda picks, each once, keeping the current one.
void MudaCampos(TTelaGenerica& Tela, const std::function<bool(TClientDataSet& Campo)>& Escolhe,
                const std::function<void(TClientDataSet& Campo)>& Muda) {
  TKvClientDataSet& C = Campos(Tela);
  if (C.IsEmpty()) return;
  const int Atual = C.Pk();
  std::vector<int> Escolhidos;
  for (int I = 1; I <= C.RecordCount(); ++I)
    C.LeRegistro(I, [&] {
      if (Escolhe(C)) Escolhidos.push_back(C.Pk());
    });
  for (const int Pk : Escolhidos) {
    C.Locate("PK", {TValor::Inteiro32(Pk)}, 0);
    C.Edit();
    Muda(C);
    C.Post();
  }
  C.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
}

const char* const FiltroTexto = "Documento de Texto (TXT)|*.txt";

// The layout, its pictures, then each area followed by its fields; no filters.
std::string TextoExportacao(TTelaGenerica& Tela) {
  std::string Texto;
  const std::string Mestre = "cdsConfiguracaoFormularios", Ligacao = "Fk_ConfiguracaoFormularios";
  ExportaDataSetTexto(Layout(Tela), Mestre, {"Pk", "Codigo", "Fk_Empresas", "FK_ConfiguracaoFormularios"},
                      "G_ConfiguracaoFormularios", true, "", "", Texto);
  ExportaDataSetTexto(Tela.Detalhe("Imagens")->DataSet, "cdsImagensFormularios",
                      {"Pk", "Fk_Imagens", "Descricao", "Imagem", "DescricaoTipoImagem"}, "G_ImagensFormularios", false,
                      Mestre, Ligacao, Texto);
  // Each area current in turn, so that its fields are the nested ones.
  TKvClientDataSet& A = Areas(Tela);
  const int Atual = A.RecNo();
  for (A.First(); !A.Eof(); A.Next()) {
    ExportaDataSetTexto(A, "cdsLoopFormularios", {"Pk"}, "G_LoopFormularios", true, Mestre, Ligacao, Texto);
    ExportaDataSetTexto(Campos(Tela), "cdsCamposFormularioSelecionados",
                        {"Pk", "Fk_BaseUsuario", "NomeExterno", "FK_FinalidadeCamposMD", "NomeExternoMD"},
                        "G_CamposFormularioSelecionados", false, "cdsLoopFormularios", "Fk_LoopFormularios", Texto);
  }
  if (Atual > 0) A.SetRecNo(Atual);
  return Texto;
}

// The print area is chosen only for a field edited that wraps in the
// header area (kind 1); others print in their own area.
bool EscolheAreaImpressao(TTelaGenerica& Tela) {
  return Tela.Detalhe("Campos")->Barra->EditandoItem() && Campos(Tela).FieldByName("QUEBRALINHA").AsString() == "S" &&
         Inteiro(Areas(Tela), "FK_TIPOLOOP") == 1;
}

// Only while the layout is edited and neither its area nor a field is.
bool PodeMudarCampos(TTelaGenerica& Tela) {
  return Tela.Barra().Modo() != 0 && !Tela.Detalhe("Campos")->Barra->EditandoItem() &&
         !Tela.Detalhe("Loops")->Barra->EditandoItem() && !Areas(Tela).IsEmpty();
}

}  // namespace

void RecusaAlteracao(TTelaGenerica& Tela) { SoSupervisor(Tela.Barra().BotaoAltera()); }

void RecusaExclusao(TTelaGenerica& Tela) { SoSupervisor(Tela.Barra().BotaoExclue()); }

void ParametrosLayouts(TTelaGenerica& Tela) {
  TParams& P = Layout(Tela).Params;
  const auto& Editor = dynamic_cast<TCadConfiguracaoFormularios&>(Tela);
  P.ParamByName("FK_FINALIDADEFORMULARIO").Value = TValor::Inteiro32(Editor.Tipo() + 1);
  P.ParamByName("FormularioGrafico").Value = TValor::Texto(Editor.Grafico());
}

void NovoLayout(TTelaGenerica& Tela) {
  const int Tipo = dynamic_cast<TCadConfiguracaoFormularios&>(Tela).Tipo();
  Layout(Tela).FieldByName("FK_FINALIDADEFORMULARIO").SetAsInteger(Tipo + 1);
}

void NovoCampo(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  C.FieldByName("LINHA").SetAsInteger(0);
  C.FieldByName("COLUNA").SetAsInteger(0);
  C.FieldByName("COMPACTADO").SetAsString("S");
  C.FieldByName("EXPANDIDO").SetAsString("N");
  C.FieldByName("NEGRITO").SetAsString("N");
  C.FieldByName("ROTACAO").SetAsInteger(0);
  C.FieldByName("FK_AREALOOPIMPRIMIR").SetAsInteger(Inteiro(Areas(Tela), "FK_TIPOLOOP"));
  C.FieldByName("FK_FORMATOIMPRESSAOCAMPO").SetAsInteger(1);
  PadroesCampo(Tela);
}

void PadroesCampo(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  for (const char* Zero : {"POSICAOINICIAL", "POSICAOFINAL", "TAMANHO", "INTEIROS", "DECIMAIS"})
    C.FieldByName(Zero).SetAsInteger(0);
  C.FieldByName("OCORRENCIA").SetAsInteger(1);
  for (const char* Nao : {"CAMPORODAPE", "QUEBRALINHA", "ZEROSAESQUERDA", "SUPRIMEVALORZERO", "ANO4DIGITOS"})
    C.FieldByName(Nao).SetAsString("N");
  C.FieldByName("SEPARADORMILHAR").SetAsString("S");
}

std::string NomeTipoCampo(int Tipo) {
  switch (Tipo) {
    case 1: return "Caracter";
    case 2: return "Numérico";
    case 3: return "Data";
    default: return "";
  }
}

void CalculaNomeTipoCampo(TClientDataSet& Campos) {
  const bool Catalogo = !Campos.FieldByName("FK_CAMPOSFORMULARIODISPONIVEIS").IsNull();
  const bool Usuario = !Catalogo && !Campos.FieldByName("FK_CAMPOSMD").IsNull();
  const TField* Nome = Catalogo ? &Campos.FieldByName("NOMEEXTERNO") : Usuario ? &Campos.FieldByName("NOMEEXTERNOMD") : nullptr;
  const TField* Tipo = Catalogo ? &Campos.FieldByName("FK_TIPOCAMPO") : Usuario ? &Campos.FieldByName("FK_TIPOCAMPOMD") : nullptr;
  Campos.FieldByName("CalcNomeCampo").SetAsString(Nome ? Nome->AsString() : "");
  Campos.FieldByName("CalcTipoCampo").SetAsString(NomeTipoCampo(Tipo && !Tipo->IsNull() ? Tipo->AsInteger() : 0));
}

bool CampoVazio(const TClientDataSet& Campos) {
  const auto Numero = [&Campos](const char* Nome) {
    const TField& F = Campos.FieldByName(Nome);
    return F.IsNull() ? 0.0 : F.AsFloat();
  };
  for (const char* Fonte : {"FK_CAMPOSFORMULARIODISPONIVEIS", "FK_CAMPOSMD"})
    if (!Campos.FieldByName(Fonte).IsNull()) return false;
  for (const char* Zero : {"POSICAOINICIAL", "POSICAOFINAL", "TAMANHO", "INTEIROS", "DECIMAIS"})
    if (Numero(Zero) != 0) return false;
  return Numero("OCORRENCIA") == 1;
}

void LimpaTipos(TClientDataSet& Campos, bool Caracter, bool Numerico, bool Data) {
  if (Caracter) {
    Campos.FieldByName("TAMANHO").SetAsInteger(0);
    Campos.FieldByName("QUEBRALINHA").SetAsString("N");
  }
  if (Numerico) {
    Campos.FieldByName("INTEIROS").SetAsInteger(0);
    Campos.FieldByName("DECIMAIS").SetAsInteger(0);
    Campos.FieldByName("SEPARADORMILHAR").SetAsString("S");
    Campos.FieldByName("ZEROSAESQUERDA").SetAsString("N");
    Campos.FieldByName("SUPRIMEVALORZERO").SetAsString("N");
  }
  if (Data) Campos.FieldByName("ANO4DIGITOS").SetAsString("N");
}

void GravaArea(TTelaGenerica& Tela) {
  TKvClientDataSet& A = Areas(Tela);
  A.FieldByName("QUANTIDADELINHAS").SetAsInteger(Inteiro(A, "LINHAFINAL") - Inteiro(A, "LINHAINICIAL") + 1);
}

void ConfereLinhaPortCat(TTelaGenerica& Tela) { ConfereLinhaDoLayout(Tela, Layout(Tela), "LINHAPORTCAT"); }

void ConfereLinhaFolha(TTelaGenerica& Tela) { ConfereLinhaDoLayout(Tela, Layout(Tela), "LINHAFOLHA"); }

void ConfereLinhaInicial(TTelaGenerica& Tela) { ConfereLinhaDoLayout(Tela, Areas(Tela), "LINHAINICIAL"); }

void ConfereLinhaFinal(TTelaGenerica& Tela) {
  TKvClientDataSet& A = Areas(Tela);
  if (A.State() == TDataSetState::dsBrowse) return;
  if (Inteiro(A, "LINHAFINAL") > Inteiro(Layout(Tela), "TAMANHOFORMULARIO"))
    return Confere(Tela, A, true, LinhaAlemDoFormulario);
  Confere(Tela, A,
          Layout(Tela).FieldByName("LOOPVARIAVEL").AsString() != "S" &&
              Inteiro(A, "LINHAFINAL") < Inteiro(A, "LINHAINICIAL"),
          "Linha Final não pode ser menor que Linha Inicial.", 2);
}

void ConfereLinhaCampo(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  if (Inteiro(Areas(Tela), "FK_TIPOLOOP") < 2)
    return Confere(Tela, C, Inteiro(C, "LINHA") > Inteiro(Layout(Tela), "TAMANHOFORMULARIO"), LinhaAlemDoFormulario);
  ConfereLinha999(Tela);
}

void ConfereQuebraLinha(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  if (C.State() == TDataSetState::dsBrowse) return;
  ConfereLinha999(Tela);
  if (!EscolheAreaImpressao(Tela)) C.FieldByName("FK_AREALOOPIMPRIMIR").SetAsInteger(Inteiro(Areas(Tela), "FK_TIPOLOOP"));
  HabilitaAreaImpressao(Tela);
}

void HabilitaReposiciona(TTelaGenerica& Tela) {
  dynamic_cast<TControl&>(*Tela.FindComponent("BtnReposiciona"))
      .SetEnabled(!Tela.Detalhe("Campos")->Barra->EditandoItem());
}

void HabilitaAreaImpressao(TTelaGenerica& Tela) {
  Tela.Detalhe("Campos")->Controles.at("FK_AREALOOPIMPRIMIR")->SetEnabled(EscolheAreaImpressao(Tela));
}

void ConferePosicaoFinal(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  Confere(Tela, C, Inteiro(C, "POSICAOFINAL") < Inteiro(C, "POSICAOINICIAL"),
          "Posicao Inicial maior que Posicao Final.");
}

void ConfereOcorrencia(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  Confere(Tela, C, Inteiro(C, "OCORRENCIA") < 1, "Valor minimo = 1.");
}

void ConfereTipoLoop(TTelaGenerica& Tela) {
  auto& Editor = dynamic_cast<TCadConfiguracaoFormularios&>(Tela);
  TKvClientDataSet& A = Areas(Tela);
  if (A.State() == TDataSetState::dsBrowse || A.FieldByName("FK_TIPOLOOP").IsNull()) return;
  TTelaGenerica::TDetalhe& D = *Tela.Detalhe("Loops");
  TWinControl* Inicial = D.Controles.at("LINHAINICIAL");
  TWinControl* Final = D.Controles.at("LINHAFINAL");
  if (Inteiro(A, "FK_TIPOLOOP") >= 2) {
    Inicial->SetEnabled(true);
    Final->SetEnabled(Layout(Tela).FieldByName("LOOPVARIAVEL").AsString() != "S");
    return;
  }
  if (Inteiro(A, "LINHAINICIAL") != 0 || Inteiro(A, "LINHAFINAL") != 0) {
    if (Mensagem("Eliminacao de Linha Inicial e Final de Loop ?", 3) != mrYes) {
      const int Anterior = Editor.TipoLoopAnterior();
      if (Anterior) A.FieldByName("FK_TIPOLOOP").SetAsInteger(Anterior);
      else A.FieldByName("FK_TIPOLOOP").Clear();
      Tela.MantemFoco();
      return;
    }
    A.FieldByName("LINHAINICIAL").SetAsInteger(0);
    A.FieldByName("LINHAFINAL").SetAsInteger(0);
  }
  Inicial->SetEnabled(false);
  Final->SetEnabled(false);
}

void Reposiciona(TTelaGenerica& Tela) {
  if (!PodeMudarCampos(Tela)) return;
  bool Linhas = true;
  int Quantidade = 0, LinhaDe = 0, LinhaAte = 0, ColunaDe = 0, ColunaAte = 0;
  if (!AbreLibReposicionaLinhaColuna2(&Tela, Linhas, Quantidade, LinhaDe, LinhaAte, ColunaDe, ColunaAte)) return;
  const char* Coluna = Linhas ? "LINHA" : "COLUNA";
  MudaCampos(
      Tela,
      [&](TClientDataSet& C) {
        const int Linha = Inteiro(C, "LINHA"), Col = Inteiro(C, "COLUNA");
        return Linha >= LinhaDe && Linha <= LinhaAte && Col >= ColunaDe && Col <= ColunaAte &&
               (!Linhas || Linha != 999);
      },
      [&](TClientDataSet& C) { C.FieldByName(Coluna).SetAsInteger(Inteiro(C, Coluna) + Quantidade); });
}

void CompactaCampos(TTelaGenerica& Tela) {
  if (!PodeMudarCampos(Tela)) return;
  bool Compacta = true, Recalcula = false;
  if (!AbreLibCompactaCampos(&Tela, Compacta, Recalcula)) return;
  // 1.65 as a fraction, so that whole columns convert exactly.
  const auto Converte = [Compacta](int Valor) { return Compacta ? Valor * 165 / 100 : Valor * 100 / 165; };
  MudaCampos(
      Tela, [&](TClientDataSet& C) { return C.FieldByName("COMPACTADO").AsString() != (Compacta ? "S" : "N"); },
      [&](TClientDataSet& C) {
        C.FieldByName("COMPACTADO").SetAsString(Compacta ? "S" : "N");
        C.FieldByName("COLUNA").SetAsInteger(Converte(Inteiro(C, "COLUNA")));
        if (Recalcula && Inteiro(C, "TAMANHO") != 0) C.FieldByName("TAMANHO").SetAsInteger(Converte(Inteiro(C, "TAMANHO")));
      });
}

void Duplica(TTelaGenerica& Tela) {
  if (Layout(Tela).IsEmpty() || Tela.Barra().Modo() != 0) return;
  const int Empresa = AbreLibSelecaoEmpresas(&Tela, true);
  if (Empresa == 0 || !Tela.Barra().AtualizaRegistroAtual()) return;
  TKvClientDataSet& Copia = dynamic_cast<TCadConfiguracaoFormularios&>(Tela).cdsCopiaConfigFormularios;
  Copia.Close();
  Copia.FetchParams();
  Copia.Params.ParamByName("IPKCONFIGFORMULARIO").Value = TValor::Inteiro32(Layout(Tela).Pk());
  Copia.Params.ParamByName("IPKEMPRESADESTINO").Value = TValor::Inteiro32(Empresa);
  Copia.Abre();
  const int Nova = Copia.IsEmpty() ? 0 : Copia.FieldByName("IRESULT").AsInteger();
  Copia.Close();
  if (Nova != 0 && Empresa == KvAmbiente().PkEmpresa()) Tela.Barra().VaiParaRegistro(Nova, true);
}

void CopiaDescricao(TTelaGenerica& Tela, const char* Detalhe, const char* Campo, const char* Destino) {
  TTelaGenerica::TDetalhe& D = *Tela.Detalhe(Detalhe);
  if (D.DataSet.State() == TDataSetState::dsBrowse) return;
  auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*D.Controles.at(Campo));
  TKvClientDataSet& Lido = Combo.Dados();
  const TField& Chave = D.DataSet.FieldByName(Campo);
  if (Chave.IsNull()) return D.DataSet.FieldByName(Destino).Clear();
  if (Lido.Active() && !Lido.IsEmpty() && Lido.FieldByName("PK").AsInteger() == Chave.AsInteger())
    D.DataSet.FieldByName(Destino).SetAsString(Lido.FieldByName(Combo.KeyFieldAssociado).AsString());
}

void EscolheTabelaFiltro(TTelaGenerica& Tela) { CopiaDescricao(Tela, "Filtros", "FK_TABELASDISPONIVEIS", "CAMINHO"); }

void Exporta(TTelaGenerica& Tela) {
  if (Layout(Tela).IsEmpty() || Tela.Barra().Modo() != 0 || !Tela.Barra().AtualizaRegistroAtual()) return;
  TLibSalvaArquivo Dialogo(&Tela, "Exportar no arquivo:", FiltroTexto, 1, "txt",
                           "Config. " + LimpaNomeArquivo(Layout(Tela).FieldByName("DESCRICAO").AsString()));
  std::string Arquivo;
  if (!SalvaArquivoSobrepondo(Dialogo, Arquivo)) return;
  const std::string Conteudo = TextoExportacao(Tela);
  std::ofstream Saida(Arquivo, std::ios::binary);
  if (!(Saida << Conteudo) || !Saida.flush()) Mensagem(Arquivo + " não pode ser criado.", 1);
}

void Importa(TTelaGenerica& Tela) {
  if (Tela.Barra().Modo() != 0) return;
  const int Tipo = dynamic_cast<TCadConfiguracaoFormularios&>(Tela).Tipo();
  TOpenDialog Dialogo(&Tela);
  Dialogo.Title = "Importar do arquivo:";
  Dialogo.Filter = FiltroTexto;
  Dialogo.FileName = "Configuração " + TituloFormulario(Tipo);
  if (!Dialogo.Execute()) return;
  const std::string Arquivo = Dialogo.FileName;
  if (!std::filesystem::exists(Arquivo)) throw std::runtime_error(Arquivo + " não localizado.");
  std::ifstream Entrada(Arquivo, std::ios::binary);
  std::ostringstream Conteudo;
  if (!(Conteudo << Entrada.rdbuf())) throw std::runtime_error(Arquivo + " não pode ser importado.");
  TKvClientDataSet& L = Layout(Tela);
  try {
    Tela.Barra().ComControlesDesabilitados([&] {
      ImportaConfiguracaoTexto(Conteudo.str(), [&Tela](const std::string& Nome) -> std::optional<TKvClientDataSet*> {
        if (TKvClientDataSet* D = Tela.DataSetPorNome(Nome)) return D;
        if (Tela.FindComponent(Nome)) return nullptr;
        return std::nullopt;
      });
    });
  } catch (...) {
    // The rows of a failed import are dropped.
    L.Cancel();
    L.CancelUpdates();
    throw;
  }
  // The apply was refused (and told).
  if (L.ChangeCount() > 0) {
    L.CancelUpdates();
    Tela.Barra().ReabrePadrao();
    return;
  }
  Tela.Barra().VaiParaRegistro(L.FieldByName("PK").AsInteger(), true);
}

}  // namespace RegrasConfiguracaoFormularios
