#pragma once
// Form, control and property helpers: the modal show with its "already
// open" guard, the owning form, published properties by name and dotted
// path, tab-order walks, enabling containers, menus and edit controls.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

class TTreeView;

// Shows a newly created form modally unless a form of its class is already
// open up its chain of owners; answers the modal result, or mrNone when refused.
int ExibeModal(TCustomForm& Form);
// True, after saying so, when Form or a form up its chain of owners is of the class.
bool TelaJaAberta(const std::string& NomeClasse, TComponent* Form);
// The form at the end of the chain of owners; null when none, with the report when asked.
TCustomForm* FormDono(TComponent* Componente, bool Reporta = false);
TComponent* ProcuraComponenteClasse(const TComponent* Dono, const std::string& NomeClasse,
                                    const std::string& Nome = "");

// Published properties; a name may be a dotted path ("Kovra.UsaCorFoco").
bool TemPropriedade(TPersistent* Componente, const std::string& Nome);
bool VerificaPropriedade(const TCaminhoPropriedade& Propriedade, std::initializer_list<TTipoPropriedade> Aceitos,
                         const std::string& NomePropriedade, const std::string& NomeComponente, bool Reporta);
int64_t LePropriedadeOrdinal(TPersistent* Controle, const std::string& Nome, bool Reporta = false);
bool GravaPropriedadeOrdinal(TPersistent* Controle, const std::string& Nome, int64_t Valor, bool Reporta = false);
// A colour property also takes its name ("clInfoBk") as text.
bool GravaPropriedadeVariante(TPersistent* Controle, const std::string& Nome, const TValorPropriedade& Valor,
                              bool Reporta = false);
bool LePropriedadeTexto(TPersistent* Componente, const std::string& Nome, std::string& Texto, bool Reporta = false);
bool GravaPropriedadeTexto(TPersistent* Componente, const std::string& Nome, const std::string& Texto,
                           bool Reporta = false);

// Controls, containers and tab order.
bool EhControleFilho(const TControl* Controle, const TControl* Pai);
bool ControleAcessivel(const TControl* Controle);
bool TemParadaTab(const TWinControl* Controle);
// The direct windowed children, not grids nor of the excluded classes, in tab order.
std::vector<TWinControl*> ListaControlesTabOrder(const TWinControl* Container,
                                                 const std::vector<std::string>& Excluidas = {});
TWinControl* PrimeiroControleFocavel(const std::vector<TWinControl*>& Lista);
TWinControl* UltimoControleFocavel(const std::vector<TWinControl*>& Lista);
TWinControl* PrimeiroControleTab(const TWinControl* Container, const std::vector<std::string>& Excluidas = {});
TWinControl* UltimoControleTab(const TWinControl* Container, const std::vector<std::string>& Excluidas = {});
void DesabilitaControlesFilhos(TWinControl* Container, const std::vector<std::string>& Excluidas = {},
                               bool GridsSoLeitura = true, const std::vector<std::string>& Somente = {});
void HabilitaControlesFilhos(TWinControl* Container, const std::vector<std::string>& Excluidas = {},
                             const std::vector<std::string>& Somente = {});
void HabilitaEdicao(TControl* Controle, bool Editavel);

// Menus, trees and colours.
void HabilitaMenu(TMenu* Menu, bool Habilitado, const std::vector<TMenuItem*>& Mantidos = {});
int LeftNaTela(const TControl* Controle);
int TopNaTela(const TControl* Controle);
void MostraMenuBotao(const TControl* Botao, TPopupMenu* Menu);
// Selects the first node, in tree order, whose data is the key; key 0 selects
// the first node; an absent key changes nothing.
void SelecionaNoArvore(TTreeView& Arvore, int Chave);
// Selects the next node, in tree order, whose text holds Texto regardless of
// case: after the selected one when asked, else from the first; nothing
// happens for an empty text or when no node matches.
void ProcuraNoArvore(TTreeView& Arvore, const std::string& Texto, bool DepoisSelecionado);
TColor CorParaRGB(TColor Cor);
